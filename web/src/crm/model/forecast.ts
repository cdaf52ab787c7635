import { roundMoney } from "../../foundation/format/money";

/** An amount in the locale's number format with exactly two decimals, without a currency. */
export function forecastAmount(value: number, locale?: string): string {
  return new Intl.NumberFormat(locale, { minimumFractionDigits: 2, maximumFractionDigits: 2 }).format(value);
}

/** A period YYYY-MM as the first day of that month: short month and numeric year (Mar 2026). */
export function periodLabel(period: string, locale?: string): string {
  const [year, month] = period.split("-").map(Number);
  if (!year || !month) return period;
  return new Intl.DateTimeFormat(locale, { month: "short", year: "numeric" }).format(
    new Date(year, month - 1, 1),
  );
}

/**
 * The weighted value of a stored snapshot beside today's: the old value and the change in brackets,
 * or `newLabel` when the snapshot has no value for it.
 */
export function weightedThen(
  current: number,
  then: number | undefined,
  newLabel: string,
  locale?: string,
): string {
  if (then === undefined) return newLabel;
  const difference = roundMoney(current - then);
  const change =
    difference > 0
      ? `+${forecastAmount(difference, locale)}`
      : difference < 0
        ? `\u2212${forecastAmount(-difference, locale)}`
        : `±${forecastAmount(0, locale)}`;
  return `${forecastAmount(then, locale)} (${change})`;
}

/** The snapshot's sum over the periods shown, counting only those it holds; undefined when it holds none. */
export function snapshotTotal(
  periods: readonly string[],
  snapshot: ReadonlyMap<string, number>,
): number | undefined {
  const present = periods.filter((period) => snapshot.has(period));
  if (present.length === 0) return undefined;
  return present.reduce((total, period) => total + (snapshot.get(period) ?? 0), 0);
}

/** Fills the single-brace markers ({pct}) of a translated text. */
export function fillPlaceholders(text: string, values: Record<string, string | number>): string {
  return text.replace(/\{(\w+)\}/g, (marker, name: string) =>
    name in values ? String(values[name]) : marker,
  );
}
