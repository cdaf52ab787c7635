import { toIsoDate } from "../../foundation/format/dateFormat";
import { parseTypedNumber, userSeparators, type NumberSeparators } from "../../foundation/format/typedNumber";

/** The period a timesheet entry covers. */
export type BillingType = "day" | "week" | "month";

export const billingTypes: readonly BillingType[] = ["day", "week", "month"];

/** Whole minutes as hours and minutes: 90 → "1h 30m", 120 → "2h", 45 → "45m"; "—" for none. */
export function formatMinutes(minutes: number | null | undefined): string {
  if (minutes === null || minutes === undefined || !Number.isFinite(minutes) || minutes === 0) return "—";
  const hours = Math.trunc(minutes / 60);
  const rest = minutes - hours * 60;
  if (hours !== 0 && rest !== 0) return `${hours}h ${rest}m`;
  if (hours !== 0) return `${hours}h`;
  return `${rest}m`;
}

const hoursAndMinutes = /^(\d+)[hH]\s*(?:(\d+)[mM]?)?$/;
const minutesOnly = /^(\d+)[mM]$/;

/**
 * The minutes a typed duration stands for, or null: "1h 30m", "1h30", "2H", "90m",
 * "1.5" (hours, as it has decimals: "1,5" for a user who writes a decimal comma) and "90"
 * (minutes) are read.
 */
export function parseDuration(
  text: string | null | undefined,
  separators: NumberSeparators = userSeparators(),
): number | null {
  const trimmed = (text ?? "").trim();
  if (trimmed === "" || trimmed === "—") return null;
  const both = hoursAndMinutes.exec(trimmed);
  if (both) return Number(both[1]) * 60 + Number(both[2] ?? 0);
  const minutes = minutesOnly.exec(trimmed);
  if (minutes) return Number(minutes[1]);
  const plain = parseTypedNumber(trimmed, separators);
  if (plain.kind !== "number" || plain.value < 0) return null;
  return plain.text.includes(".") ? Math.round(plain.value * 60) : plain.value;
}

/** A YYYY-MM-DD day as a local date at midnight. */
export function parseLocalDate(day: string): Date {
  const [year, month, date] = day.split("-").map(Number);
  return new Date(year ?? 1970, (month ?? 1) - 1, date ?? 1);
}

/** The day `n` days after `day` (before it for a negative `n`). */
export function shiftIsoDate(day: string, n: number): string {
  const date = parseLocalDate(day);
  return toIsoDate(new Date(date.getFullYear(), date.getMonth(), date.getDate() + n));
}

export const previousDay = (day: string): string => shiftIsoDate(day, -1);
export const nextDay = (day: string): string => shiftIsoDate(day, 1);

/** The Monday of the week `day` lies in. */
export function weekStart(day: string): string {
  const weekday = parseLocalDate(day).getDay();
  return shiftIsoDate(day, weekday === 0 ? -6 : 1 - weekday);
}

export const previousWeek = (day: string): string => shiftIsoDate(weekStart(day), -7);
export const nextWeek = (day: string): string => shiftIsoDate(weekStart(day), 7);

/** The first day of the period of `type` that holds `day`. */
export function periodStart(day: string, type: BillingType): string {
  if (type === "week") return weekStart(day);
  if (type === "month") return `${day.slice(0, 7)}-01`;
  return day;
}

/** The last day of the period of `type` that holds `day`. */
export function periodEnd(day: string, type: BillingType): string {
  if (type === "week") return shiftIsoDate(weekStart(day), 6);
  if (type === "month") {
    const date = parseLocalDate(day);
    return toIsoDate(new Date(date.getFullYear(), date.getMonth() + 1, 0));
  }
  return day;
}

/** "3 Mar – 9 Mar 2025" in an English locale: day and short month of each, then the year of `to`. */
export function formatWeekRange(from: string, to: string, locale?: string): string {
  const format = new Intl.DateTimeFormat(locale, { day: "numeric", month: "short" });
  const end = parseLocalDate(to);
  return `${format.format(parseLocalDate(from))} – ${format.format(end)} ${end.getFullYear()}`;
}

/** The range a week or month entry covers, as `formatWeekRange` writes it; none for a day. */
export function periodRangeLabel(day: string, type: BillingType, locale?: string): string | null {
  if (type === "day") return null;
  return formatWeekRange(periodStart(day, type), periodEnd(day, type), locale);
}

export const todayIso = (now: Date = new Date()): string => toIsoDate(now);

export const currentMonth = (now: Date = new Date()): string => toIsoDate(now).slice(0, 7);

function shiftMonth(month: string, n: number): string {
  const [year, index] = month.split("-").map(Number);
  return toIsoDate(new Date(year ?? 1970, (index ?? 1) - 1 + n, 1)).slice(0, 7);
}

export const previousMonth = (month: string): string => shiftMonth(month, -1);
export const nextMonth = (month: string): string => shiftMonth(month, 1);

/** "March 2025" in an English locale. */
export function formatMonthLong(month: string, locale?: string): string {
  return new Intl.DateTimeFormat(locale, { month: "long", year: "numeric" }).format(
    parseLocalDate(`${month}-01`),
  );
}

/** "Sunday, 9 March 2025" in a British locale. */
export function formatDayLong(day: string, locale?: string): string {
  return new Intl.DateTimeFormat(locale, {
    weekday: "long",
    day: "numeric",
    month: "long",
    year: "numeric",
  }).format(parseLocalDate(day));
}
