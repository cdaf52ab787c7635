import { roundMoney } from "../../foundation/format/money";
import type { WeightUnit } from "../protocol/tillSchemas";
import type { CartLine } from "./cartLine";
import { posLineAmounts, type Pricing } from "./lineAmounts";

/** Kilograms per unit. */
export const weightUnits: Record<WeightUnit, number> = {
  kg: 1,
  g: 0.001,
  lb: 0.45359237,
  oz: 0.028349523125,
};

export function convertWeight(value: number, from: WeightUnit, to: WeightUnit): number {
  if (from === to) return value;
  return Math.round(((value * weightUnits[from]) / weightUnits[to]) * 1000) / 1000;
}

export function formatQuantity(quantity: number, unit?: string | null): string {
  return unit ? `${quantity.toFixed(3)} ${unit}` : String(quantity);
}

const STEPS = 500;
const SCALE = 100_000;

/**
 * The weight whose line amount is exactly the label's price, searched outwards from the plain
 * quotient in steps of a hundred-thousandth; the quotient when no weight within 500 steps fits.
 */
export function weightForLabelPrice(labelAmount: number, line: CartLine, pricing: Pricing): number | null {
  if (line.unitPrice <= 0 || labelAmount <= 0) return null;
  const target = roundMoney(labelAmount);
  const amountOf = (trial: number) => {
    const amounts = posLineAmounts(
      { ...line, quantity: trial / SCALE, discountPercent: 0, saleDiscountPercent: 0 },
      pricing,
    );
    return pricing.priceIncludesTax ? amounts.gross : amounts.net;
  };
  const start = Math.round((labelAmount / line.unitPrice) * SCALE);
  for (let step = 0; step <= STEPS; step += 1) {
    const trials = step === 0 ? [start] : [start - step, start + step];
    for (const trial of trials) {
      if (trial > 0 && amountOf(trial) === target) return trial / SCALE;
    }
  }
  return start / SCALE;
}
