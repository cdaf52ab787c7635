import type { WeightUnit } from "../protocol/tillSchemas";

export type ScaleReading = { weight: number; unit: WeightUnit | null; stable: boolean };

const units: Record<string, WeightUnit> = { kg: "kg", g: "g", lb: "lb", lbs: "lb", oz: "oz" };

/** One line a serial scale sent: its last weight, unit and whether it has settled. */
export function parseScaleLine(line: string): ScaleReading | null {
  const text = line.trim();
  if (text === "" || /\bOL\b/.test(text) || /overload/i.test(text)) return null;
  const matches = [...text.matchAll(/([+-]?)\s*(\d+(?:[.,]\d+)?)\s*(kg|lbs|lb|oz|g)?\b/gi)];
  const last = matches.at(-1);
  if (!last) return null;
  const weight = Number(`${last[1] ?? ""}${(last[2] ?? "").replace(",", ".")}`);
  if (!Number.isFinite(weight)) return null;
  const unit = last[3] ? (units[last[3].toLowerCase()] ?? null) : null;
  const unstable = /\bUS\b/.test(text) || /^S\s*D\b/.test(text) || text.includes("?");
  return { weight, unit, stable: !unstable };
}

const MAX_REST = 200;

/** Splits the text a scale streams into lines; answers the last reading of the complete ones. */
export function createScaleLineReader(): (chunk: string) => ScaleReading | null {
  let rest = "";
  return (chunk) => {
    const pieces = (rest + chunk).split(/[\r\n]+/);
    rest = pieces.pop() ?? "";
    if (rest.length > MAX_REST) rest = "";
    let reading: ScaleReading | null = null;
    for (const piece of pieces) reading = parseScaleLine(piece) ?? reading;
    return reading;
  };
}
