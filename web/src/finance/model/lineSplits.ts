import { readAmount } from "../../foundation/format/money";

/** A document the line can settle: what it totals and what is paid on it. */
export type OpenAmount = { id: string; amountTotal: number | null; amountPayment: number | null };

const toCents = (value: number) => Math.round(value * 100);

/** A decimal as typed ("1.234,5" style commas read as a point); null when it is no number. */
export function readDecimal(text: string | number | null | undefined): number | null {
  if (typeof text === "number") return Number.isFinite(text) ? text : null;
  const trimmed = (text ?? "").trim();
  if (trimmed === "") return null;
  const value = Number(trimmed.replace(",", "."));
  return Number.isFinite(value) ? value : null;
}

/**
 * Spreads the absolute line amount over the documents in order: each takes the smaller of its
 * open amount (total less paid, at least 0) and what is left. Answers the amounts with two
 * decimals, one per document; a remainder stays unassigned.
 */
export function spreadOverDocuments(
  lineAmount: number,
  documents: readonly OpenAmount[],
): { documentId: string; amount: string }[] {
  let left = Math.abs(toCents(lineAmount));
  return documents.map((document) => {
    const open = Math.max(
      0,
      toCents(readAmount(document.amountTotal)) - toCents(readAmount(document.amountPayment)),
    );
    const take = Math.min(open, left);
    left -= take;
    return { documentId: document.id, amount: (take / 100).toFixed(2) };
  });
}

/**
 * The tax contained in a gross amount at a percentage: a × p ÷ (p + 100), with two decimals;
 * "0.00" without a rate or when the amount is no number.
 */
export function taxInGross(
  amount: string | number | null | undefined,
  percentage: number | null | undefined,
): string {
  const gross = readDecimal(amount);
  if (
    gross === null ||
    percentage === null ||
    percentage === undefined ||
    !Number.isFinite(percentage) ||
    percentage === 0
  ) {
    return "0.00";
  }
  return (Math.round((gross * percentage * 100) / (percentage + 100)) / 100).toFixed(2);
}

/** The sum of the split amounts that are numbers, with two decimals. */
export function splitsTotal(amounts: readonly (string | number | null | undefined)[]): string {
  const cents = amounts.reduce<number>((sum, amount) => sum + toCents(readDecimal(amount) ?? 0), 0);
  return (cents / 100).toFixed(2);
}
