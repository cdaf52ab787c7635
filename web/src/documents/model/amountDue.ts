import { readDecimal } from "./numberText";

export type AmountDueRow = {
  amountTotal?: string | number | null;
  amountAdvancePaymentTotal?: string | number | null;
  amountPaid?: string | number | null;
};

/** What is still owed on a listed document: total less advance less paid; null without a total. */
export function amountDue(row: AmountDueRow): number | null {
  if (row.amountTotal === null || row.amountTotal === undefined || row.amountTotal === "") return null;
  const total = readDecimal(row.amountTotal);
  if (total === null) return null;
  const advance = readDecimal(row.amountAdvancePaymentTotal) ?? 0;
  const paid = readDecimal(row.amountPaid) ?? 0;
  return total - advance - paid;
}
