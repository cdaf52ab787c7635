import type { CartLine } from "./cartLine";

/**
 * The combined discount 1 − (1 − line)(1 − sale) in percent, worked in hundredths of a percent
 * and rounded half up to ten-thousandths of a percent: 10 and 10 give 19.
 */
export function combineDiscounts(linePercent: number, salePercent: number): number {
  const n = Math.round(linePercent * 100);
  const r = Math.round(salePercent * 100);
  if (r === 0) return n / 100;
  return Math.floor((100_000_000 - (10_000 - n) * (10_000 - r) + 50) / 100) / 10_000;
}

/** A return line keeps the discount it was sold with; any other line adds the sale's discount. */
export function effectiveLineDiscount(line: CartLine): number {
  if (line.returnOfLineId !== undefined) return line.discountPercent;
  return combineDiscounts(line.discountPercent, line.saleDiscountPercent ?? 0);
}
