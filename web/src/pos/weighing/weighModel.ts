import { convertWeight } from "../arithmetic/weights";
import type { WeightUnit } from "../protocol/tillSchemas";
import { readTypedAmount } from "../shifts/cashCount";
import type { ScaleReading } from "./scaleLines";

/** The scale's latest weight above 0, in the product's unit; null without one. */
export function scaleWeight(reading: ScaleReading | null, productUnit: WeightUnit): number | null {
  if (!reading || reading.weight <= 0) return null;
  return convertWeight(reading.weight, reading.unit ?? productUnit, productUnit);
}

/** The weight to add: the typed one when there is text, else a settled scale weight. */
export function usableWeight(
  typed: string,
  reading: ScaleReading | null,
  productUnit: WeightUnit,
): number | null {
  if (typed.trim() === "") return reading?.stable ? scaleWeight(reading, productUnit) : null;
  const value = readTypedAmount(typed);
  if (value === null || value <= 0) return null;
  const rounded = Math.round(value * 1000) / 1000;
  return rounded > 0 ? rounded : null;
}
