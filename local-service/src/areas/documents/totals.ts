import { taxRateOf } from "./referenceSeed.js";
import type { StoredLine } from "./seed.js";

const cents = (value: number) => Math.round((value + Number.EPSILON * Math.sign(value)) * 100) / 100;
const number = (value: unknown): number => {
  const parsed = typeof value === "number" ? value : Number.parseFloat(String(value ?? ""));
  return Number.isFinite(parsed) ? parsed : 0;
};

/** The net of a product line with prices before tax, as the service books it. */
export function lineNet(line: StoredLine): number {
  const quantity = number(line.quantity);
  const price = number(line.priceUnit);
  const discount = number(line.discount);
  const gross = cents(quantity * price);
  if (discount <= 0) return gross;
  if (line.discountType === "amount") {
    return cents((price - (price < 0 ? -discount : discount)) * quantity);
  }
  return cents(gross - cents((gross * discount) / 100));
}

export type BookedTotals = { subtotal: number; tax: number; total: number };

/** Subtotal, tax and total of a document's lines and amounts, prices taken before tax. */
export function bookedTotals(lines: StoredLine[], fields: Record<string, unknown>): BookedTotals {
  let subtotal = 0;
  let tax = 0;
  for (const line of lines) {
    if (line.lineType !== 1) continue;
    const net = lineNet(line);
    subtotal += net;
    if (line.taxReverse !== true) tax += (net * taxRateOf(line.taxCodeId)) / 100;
  }
  const discount = fields.discount as { type?: unknown; value?: unknown } | undefined;
  const value = number(discount?.value);
  const discountAmount = value <= 0 ? 0 : discount?.type === "percentage" ? (subtotal * value) / 100 : value;
  const share = subtotal === 0 ? 0 : (subtotal - discountAmount) / subtotal;
  const adjustment = number((fields.adjustment as { amount?: unknown } | undefined)?.amount);
  const total =
    subtotal -
    discountAmount +
    tax * share +
    adjustment +
    number(fields.amountShipping) -
    number(fields.amountDeposit) +
    number(fields.amountSecurityDeposit);
  return { subtotal: cents(subtotal), tax: cents(tax * share), total: cents(total) };
}
