/**
 * Rounds to `decimals` places, halves away from zero, after cutting binary
 * representation error at 15 significant digits (1.005 → 1.01, 2.675 → 2.68).
 * With two decimals this is the documents' money rounding.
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
