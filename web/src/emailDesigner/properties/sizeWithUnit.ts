export type SizeUnit = "px" | "%" | "rem";

export const sizeUnitRanges: Record<SizeUnit, { min: number; max: number }> = {
  "%": { min: 0, max: 100 },
  px: { min: 0, max: 1200 },
  rem: { min: 0, max: 80 },
};

/** A stored CSS size read as number and unit; anything else ("auto", empty) reads as 100 %. */
export function readSize(value: unknown): { value: number; unit: SizeUnit } {
  const match = /^\s*(\d+(?:\.\d+)?)\s*(px|%|rem)\s*$/.exec(String(value ?? ""));
  if (match === null) return { value: 100, unit: "%" };
  return { value: Number(match[1]), unit: match[2] as SizeUnit };
}

/** The size after choosing another unit: the number kept, capped at the unit's maximum. */
export function changeUnit(value: unknown, unit: SizeUnit): string {
  const size = readSize(value);
  return `${Math.min(size.value, sizeUnitRanges[unit].max)}${unit}`;
}

/** A typed whole number, 0 when empty or not a number. */
export function wholeNumber(text: string): number {
  const number = Number.parseInt(text, 10);
  return Number.isNaN(number) ? 0 : number;
}

/** A typed number field's value, or `fallback` when it is empty or not a number. */
export function numberOr(text: string, fallback: number, decimals = false): number {
  const number = decimals ? Number.parseFloat(text) : Number.parseInt(text, 10);
  return Number.isNaN(number) ? fallback : number;
}
