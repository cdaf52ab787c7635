import { toNumber, type ReportAnswer } from "./answerPaths";
import { roundMoney } from "../../foundation/format/money";

export type LedgerRow = ReportAnswer & {
  name?: unknown;
  code?: unknown;
  amountTotal?: unknown;
  balanceSide?: unknown;
};

const sum = (rows: readonly LedgerRow[]) =>
  roundMoney(rows.reduce((total, row) => total + toNumber(row.amountTotal), 0));

/** The balance's debit and credit blocks, their totals and the net (debit − credit). */
export function balanceSplit(rows: readonly LedgerRow[]) {
  const debit = rows.filter((row) => row.balanceSide === "D");
  const credit = rows.filter((row) => row.balanceSide === "C");
  const debitTotal = sum(debit);
  const creditTotal = sum(credit);
  return { debit, credit, debitTotal, creditTotal, net: roundMoney(debitTotal - creditTotal) };
}

/** Revenue rows (credit side) against every other row as cost; a result of 0 or more is a profit. */
export function profitAndLossSplit(rows: readonly LedgerRow[]) {
  const revenue = rows.filter((row) => row.balanceSide === "C");
  const cost = rows.filter((row) => row.balanceSide !== "C");
  const revenueTotal = sum(revenue);
  const costTotal = sum(cost);
  const result = roundMoney(revenueTotal - costTotal);
  return { revenue, cost, revenueTotal, costTotal, result, isProfit: result >= 0 };
}
