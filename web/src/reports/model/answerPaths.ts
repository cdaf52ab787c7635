import { formatMoney } from "../../foundation/format/numberFormat";
// Safe reads from a report answer by a dotted path ("monthlyChart.thisYear").

export type ReportAnswer = Record<string, unknown>;

export function valueAt(answer: unknown, path: string): unknown {
  let current: unknown = answer;
  for (const part of path.split(".")) {
    if (current === null || typeof current !== "object") return undefined;
    current = (current as Record<string, unknown>)[part];
  }
  return current;
}

/** A number from a number or a numeric text; anything else is 0. */
export function toNumber(value: unknown): number {
  if (typeof value === "number") return Number.isFinite(value) ? value : 0;
  if (typeof value === "string") {
    const parsed = Number.parseFloat(value);
    return Number.isFinite(parsed) ? parsed : 0;
  }
  return 0;
}

export function numbersAt(answer: unknown, path: string): number[] {
  const value = valueAt(answer, path);
  return Array.isArray(value) ? value.map(toNumber) : [];
}

export function textsAt(answer: unknown, path: string): string[] {
  const value = valueAt(answer, path);
  return Array.isArray(value)
    ? value.map((entry) => (entry === null || entry === undefined ? "" : String(entry)))
    : [];
}

export function rowsAt(answer: unknown, path: string): ReportAnswer[] {
  const value = valueAt(answer, path);
  return Array.isArray(value)
    ? value.filter((row): row is ReportAnswer => row !== null && typeof row === "object")
    : [];
}

/** A field as money, or "—" when it is missing or blank. */
export function moneyOrDash(value: unknown): string {
  return textOf(value) === null ? "—" : formatMoney(value);
}

/** The text of a field, or null when it is missing or blank. */
export function textOf(value: unknown): string | null {
  if (value === null || value === undefined) return null;
  const text = String(value);
  return text.trim() === "" ? null : text;
}
