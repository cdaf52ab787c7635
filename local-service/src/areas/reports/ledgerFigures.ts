import type { IncomingMessage } from "node:http";
import { bookOf } from "../ledger/store.js";
import { journalBookOf } from "../journals/store.js";
import { inPeriod, type Period } from "./period.js";

// The ledger reports, summed from the posted journal lines of the working company.

const cents = (value: number) => Math.round(value * 100) / 100;

type Movement = { debit: number; credit: number };

function movements(request: IncomingMessage, period: Period): Map<number, Movement> {
  const sums = new Map<number, Movement>();
  for (const entry of journalBookOf(request).entries) {
    if (entry.status !== "posted" || !inPeriod(entry.date, period)) continue;
    for (const line of entry.lines) {
      if (line.ledgerAccountId === null) continue;
      const sum = sums.get(line.ledgerAccountId) ?? { debit: 0, credit: 0 };
      sum.debit += line.amountDcDebit;
      sum.credit += line.amountDcCredit;
      sums.set(line.ledgerAccountId, sum);
    }
  }
  return sums;
}

function rows(request: IncomingMessage, period: Period, balanceType: "P" | "B", showZero: boolean) {
  const sums = movements(request, period);
  return bookOf(request)
    .accounts.filter((account) => account.balanceType === balanceType)
    .map((account) => {
      const sum = sums.get(account.id) ?? { debit: 0, credit: 0 };
      const net = account.balanceSide === "D" ? sum.debit - sum.credit : sum.credit - sum.debit;
      return {
        ledgerAccountId: account.id,
        name: account.description ?? account.code,
        code: account.code,
        amountTotal: cents(net),
        balanceSide: account.balanceSide,
      };
    })
    .filter((row) => showZero || row.amountTotal !== 0);
}

export function balanceReport(request: IncomingMessage, period: Period, query: URLSearchParams) {
  return rows(request, period, "B", query.get("showZero") === "1");
}

export function profitAndLossReport(request: IncomingMessage, period: Period, query: URLSearchParams) {
  const report = rows(request, period, "P", query.get("showZero") === "1");
  return {
    report,
    categoryReport: report
      .filter((row) => row.balanceSide === "C" && row.amountTotal !== 0)
      .map((row) => ({
        categoryName: "Revenue",
        categoryCode: row.code.slice(0, 2),
        ledgerAccountDescription: row.name,
        amountTotal: row.amountTotal,
      })),
  };
}

export function ledgerAccountReport(request: IncomingMessage, period: Period, accountId: number | null) {
  const accounts = bookOf(request).accounts;
  const choices = accounts.map((account) => ({
    value: account.id,
    label: `${account.code} ${account.description ?? ""}`.trim(),
  }));
  const used = [...movements(request, { from: "0000-01-01", to: "9999-12-31" }).keys()];
  const base = {
    defaultLedgerAccountId: used[0] ?? choices[0]?.value ?? null,
    ledgerAccountChoices: choices,
    fromDate: period.from,
    toDate: period.to,
  };
  if (accountId === null) return base;
  const journals = journalBookOf(request)
    .entries.filter((entry) => entry.status === "posted" && inPeriod(entry.date, period))
    .flatMap((entry) =>
      entry.lines
        .filter((line) => line.ledgerAccountId === accountId)
        .map((line) => ({
          id: line.id,
          date: entry.date,
          description: line.description ?? entry.description,
          accountName: null,
          module: entry.journalType,
          moduleNumber: entry.entryNumber,
          amountDcDebit: line.amountDcDebit,
          amountDcCredit: line.amountDcCredit,
        })),
    )
    .sort((a, b) => a.date.localeCompare(b.date));
  const months = new Map<string, number>();
  for (const line of journals) {
    const key = line.date.slice(0, 7);
    months.set(key, cents((months.get(key) ?? 0) + line.amountDcDebit - line.amountDcCredit));
  }
  return {
    ...base,
    chartData: { labels: [...months.keys()], values: [...months.values()] },
    totalDebit: cents(journals.reduce((sum, line) => sum + line.amountDcDebit, 0)),
    totalCredit: cents(journals.reduce((sum, line) => sum + line.amountDcCredit, 0)),
    journals,
  };
}

export function taxReturnReport(request: IncomingMessage, period: Period) {
  const book = bookOf(request);
  const sums = movements(request, period);
  const taxLines = book.taxCodes.map((code) => {
    const account = book.accounts.find((entry) => entry.taxCode === code.taxCode);
    const sum = account ? sums.get(account.id) : undefined;
    const tax = sum ? cents(Math.abs(sum.credit - sum.debit)) : 0;
    return {
      taxReportLine: code.description ?? code.taxCode,
      isHeaderText: false,
      showTaxAmount: true,
      showVatAmount: true,
      amountDc: tax,
      amountTaxDc: tax,
    };
  });
  return {
    countryCode: book.companyCountry,
    taxReport: [
      {
        taxReportLine: "Supplies",
        isHeaderText: true,
        showTaxAmount: false,
        showVatAmount: false,
        amountDc: 0,
        amountTaxDc: 0,
      },
      ...taxLines,
    ],
  };
}
