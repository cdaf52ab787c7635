import { findAccount, liveAccounts } from "../accounts/store.js";
import { emptyTaxProfile, maskTin, settingsState, type TaxProfile } from "../accounts/store.js";
import { taxCodes } from "../documents/store.js";
import { lineNet } from "../documents/store.js";
import { allDocuments, allPayments } from "../documents/store.js";
import type { Period } from "./period.js";

// The United States reports: what each 1099 supplier was paid in a calendar year, by payment
// date, and the sales-tax liability per tax code of the finalized sales documents.

const cents = (value: number) => Math.round(value * 100) / 100;

type Paid = { accountId: number; datePayment: string; amount: number; method: string; currency: string };

/** Bills paid before this company's documents were kept here (the previous tax year). */
const earlierPayments: Paid[] = [
  { accountId: 4, datePayment: "2025-02-14", amount: 1800, method: "check", currency: "USD" },
  { accountId: 4, datePayment: "2025-06-30", amount: 2450, method: "bank_transfer", currency: "USD" },
  { accountId: 4, datePayment: "2025-09-12", amount: 380, method: "creditcard", currency: "USD" },
  { accountId: 4, datePayment: "2025-10-01", amount: 500, method: "bank_transfer", currency: "CAD" },
  { accountId: 3, datePayment: "2025-04-03", amount: 1200, method: "bank_transfer", currency: "USD" },
];

const networkMethods = new Set(["creditcard", "card", "paypal", "stripe"]);

function payments(): Paid[] {
  const documents = new Map(allDocuments().map((document) => [document.id, document]));
  const live = allPayments().flatMap((payment) => {
    const document = documents.get(payment.documentId);
    if (document === undefined || document.type !== "purchase") return [];
    return [
      {
        accountId: document.accountId,
        datePayment: payment.datePayment.slice(0, 10),
        amount: payment.amountPayment,
        method: payment.paymentMethod ?? "bank_transfer",
        currency: document.currency,
      },
    ];
  });
  return [...earlierPayments, ...live];
}

const boxes: Record<string, { form: string; box: string; title: string }> = {
  nec_1: { form: "1099-NEC", box: "1", title: "Nonemployee compensation" },
  misc_1: { form: "1099-MISC", box: "1", title: "Rents" },
  misc_6: { form: "1099-MISC", box: "6", title: "Medical and health care payments" },
  misc_10: { form: "1099-MISC", box: "10", title: "Gross proceeds paid to an attorney" },
};

/** The reporting threshold of a year; later years wait for the published figure. */
export const thresholdOf = (year: number): number | null => (year <= 2026 ? 600 : null);

function issuesOf(profile: TaxProfile, accountId: number): string[] {
  const issues: string[] = [];
  if (profile.w9ReceivedOn === null) issues.push("w9_not_received");
  if (profile.tin === null || profile.tin === "") issues.push("missing_tin");
  if (profile.legalName === null || profile.legalName === "") issues.push("missing_legal_name");
  if (profile.taxClassification === null) issues.push("missing_classification");
  const address = findAccount(accountId)?.billingAddress;
  if (!address || !address.city) issues.push("missing_address");
  return issues;
}

export function report1099(requestedYear: number | null, today = new Date()) {
  const year = requestedYear ?? today.getUTCFullYear();
  const threshold = thresholdOf(year);
  const inYear = payments().filter((payment) => payment.datePayment.startsWith(`${year}-`));
  const paidTo = (accountId: number) => inYear.filter((payment) => payment.accountId === accountId);
  const sum = (list: Paid[]) => cents(list.reduce((total, payment) => total + payment.amount, 0));
  const usd = (list: Paid[]) => list.filter((payment) => payment.currency === "USD");
  const recipients = [];
  const unreviewed = [];
  for (const account of liveAccounts().filter((entry) => entry.isSupplier)) {
    const profile = settingsState.profiles.get(account.id) ?? emptyTaxProfile();
    const paid = paidTo(account.id);
    const reportable = sum(usd(paid).filter((payment) => !networkMethods.has(payment.method)));
    if (!profile.reports1099) {
      if (!profile.reviewed && reportable >= (threshold ?? 600)) {
        unreviewed.push({ accountId: account.id, name: account.companyName, reportable });
      }
      continue;
    }
    const box = boxes[profile.form1099Box ?? "nec_1"] ?? (boxes.nec_1 as (typeof boxes)[string]);
    const corporation =
      (profile.taxClassification === "c_corporation" || profile.taxClassification === "s_corporation") &&
      !profile.isAttorney;
    const status = corporation
      ? "exempt_corporation"
      : threshold === null
        ? "threshold_unknown"
        : reportable < threshold
          ? "below_threshold"
          : "file";
    const others = new Map<string, number>();
    for (const payment of paid.filter((entry) => entry.currency !== "USD")) {
      others.set(payment.currency, cents((others.get(payment.currency) ?? 0) + payment.amount));
    }
    recipients.push({
      accountId: account.id,
      name: account.companyName,
      legalName: profile.legalName,
      form: box.form,
      box: box.box,
      boxTitle: box.title,
      tinMasked: maskTin(profile.tin, profile.tinType),
      reportable,
      cardOrNetwork: sum(usd(paid).filter((payment) => networkMethods.has(payment.method))),
      status,
      threshold,
      issues: issuesOf(profile, account.id),
      otherCurrencies: [...others].map(([currency, amount]) => ({ amount, currency })),
    });
  }
  const totals = new Map<
    string,
    { form: string; box: string; title: string; recipients: number; amount: number }
  >();
  for (const recipient of recipients.filter((entry) => entry.status === "file")) {
    const key = `${recipient.form}:${recipient.box}`;
    const entry = totals.get(key) ?? {
      form: recipient.form,
      box: recipient.box,
      title: recipient.boxTitle,
      recipients: 0,
      amount: 0,
    };
    entry.recipients += 1;
    entry.amount = cents(entry.amount + recipient.reportable);
    totals.set(key, entry);
  }
  return {
    year,
    thresholdsPublished: threshold !== null,
    unreviewedThreshold: threshold ?? 600,
    unreviewed,
    recipients,
    totals: [...totals.values()],
  };
}

const csvCell = (value: unknown) => {
  const text = value === null || value === undefined ? "" : String(value);
  const safe = /^[=+\-@\t\r]/.test(text) ? `'${text}` : text;
  return /[",\n\r;]/.test(safe) ? `"${safe.replace(/"/g, '""')}"` : safe;
};

/** The forms due as a CSV: one line per supplier to file for. */
export function forms1099Csv(report: ReturnType<typeof report1099>): string {
  const header = ["Supplier", "Legal name", "Form", "Box", "TIN", "Reportable", "Missing"];
  const lines = report.recipients
    .filter((recipient) => recipient.status === "file")
    .map((recipient) =>
      [
        recipient.name,
        recipient.legalName,
        recipient.form,
        recipient.box,
        recipient.tinMasked,
        recipient.reportable.toFixed(2),
        recipient.issues.join(" "),
      ]
        .map(csvCell)
        .join(","),
    );
  return `${[header.join(","), ...lines].join("\n")}\n`;
}

/** Taxable, exempt and collected per tax code; finalized sales documents by date, credit notes subtract. */
export function salesTaxLiability(period: Period) {
  const byCode = new Map<string, { taxableSales: number; exemptSales: number; taxCollected: number }>();
  for (const document of allDocuments()) {
    if (document.status !== 2) continue;
    if (document.type !== "invoice" && document.type !== "creditNote") continue;
    if (document.dateDocument < period.from || document.dateDocument > period.to) continue;
    for (const line of document.lines) {
      if (line.lineType !== 1) continue;
      const code = line.taxCodeId ?? "0";
      const rate = taxCodes.find((entry) => entry.id === code)?.percentage ?? 0;
      // Credit note lines may carry their minus already; either way they take away.
      const net = document.type === "creditNote" ? -Math.abs(lineNet(line)) : lineNet(line);
      const entry = byCode.get(code) ?? { taxableSales: 0, exemptSales: 0, taxCollected: 0 };
      if (rate > 0) {
        entry.taxableSales += net;
        entry.taxCollected += (net * rate) / 100;
      } else entry.exemptSales += net;
      byCode.set(code, entry);
    }
  }
  const rows = [...byCode].map(([code, entry]) => {
    const taxCode = taxCodes.find((candidate) => candidate.id === code);
    return {
      taxCode: taxCode?.code ?? code,
      description: taxCode?.label ?? code,
      rate: taxCode?.percentage ?? 0,
      taxableSales: cents(entry.taxableSales),
      exemptSales: cents(entry.exemptSales),
      taxCollected: cents(entry.taxCollected),
    };
  });
  const total = (key: "taxableSales" | "exemptSales" | "taxCollected") =>
    cents(rows.reduce((sum, row) => sum + row[key], 0));
  return {
    from: period.from,
    to: period.to,
    rows,
    totals: {
      taxableSales: total("taxableSales"),
      exemptSales: total("exemptSales"),
      taxCollected: total("taxCollected"),
    },
  };
}
