// Money: rounding to cents, reading amounts the service sends, and (in numberFormat)
// showing them in the user's format. Every figure in the client is rounded here;
// the lint refuses hand rounding such as Math.round(x * 100) / 100.

/** An amount as the service or a form holds it: a decimal text with a point, or a number. */
export type Amount = string | number | null | undefined;

const leadingNumber = /^\s*[+-]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?/;

/** The number at the start of a text ("12.5 kg" is 12.5, "1,5" is 1); null when there is none. */
export function readLeadingNumber(text: string): number | null {
  const match = leadingNumber.exec(text);
  if (!match) return null;
  const parsed = Number(match[0]);
  return Number.isFinite(parsed) ? parsed : null;
}

/**
 * Reads an amount as a decimal number with a point: the longest leading part
 * that forms a number ("12.5 kg" is 12.5, "1,5" is 1); anything else is 0.
 */
export function readAmount(value: Amount): number {
  if (typeof value === "number") return Number.isFinite(value) ? value : 0;
  if (value === null || value === undefined) return 0;
  return readLeadingNumber(String(value)) ?? 0;
}

/**
 * Rounds to `decimals` places, halves away from zero, after cutting binary
 * representation error at 15 significant digits (1.005 → 1.01, 2.675 → 2.68).
 * With two decimals this is the money rounding.
 */
export function roundHalfAwayFromZero(value: number, decimals = 2): number {
  if (!Number.isFinite(value) || value === 0) return value;
  const factor = 10 ** decimals;
  const scaled = Number((Math.abs(value) * factor).toPrecision(15));
  const rounded = Math.round(scaled) / factor;
  return value < 0 ? -rounded : rounded;
}

/** Rounds an amount to cents, halves away from zero; not a number stays not a number. */
export function roundMoney(amount: number): number {
  if (typeof amount !== "number" || Number.isNaN(amount)) return Number.NaN;
  return roundHalfAwayFromZero(amount, 2);
}
