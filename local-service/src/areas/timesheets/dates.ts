// Calendar days as YYYY-MM-DD texts on the local calendar, as the timesheet answers use them.

const pad = (value: number) => String(value).padStart(2, "0");

export const isoOf = (date: Date): string =>
  `${date.getFullYear()}-${pad(date.getMonth() + 1)}-${pad(date.getDate())}`;

export function dateOf(day: string): Date {
  const [year, month, date] = day.split("-").map(Number);
  return new Date(year ?? 1970, (month ?? 1) - 1, date ?? 1);
}

export const todayIso = (): string => isoOf(new Date());

export function shiftDay(day: string, days: number): string {
  const date = dateOf(day);
  return isoOf(new Date(date.getFullYear(), date.getMonth(), date.getDate() + days));
}

export function mondayOf(day: string): string {
  const weekday = dateOf(day).getDay();
  return shiftDay(day, weekday === 0 ? -6 : 1 - weekday);
}

/** The days of a YYYY-MM month. */
export function monthDays(month: string): string[] {
  const first = dateOf(`${month}-01`);
  const count = new Date(first.getFullYear(), first.getMonth() + 1, 0).getDate();
  return Array.from({ length: count }, (_, index) => shiftDay(`${month}-01`, index));
}

export function shiftMonth(month: string, months: number): string {
  const first = dateOf(`${month}-01`);
  return isoOf(new Date(first.getFullYear(), first.getMonth() + months, 1)).slice(0, 7);
}

/** The same day of the month `months` later, kept inside that month. */
export function shiftDayByMonths(day: string, months: number): string {
  const target = shiftMonth(day.slice(0, 7), months);
  const days = monthDays(target);
  return days[Math.min(Number(day.slice(8, 10)), days.length) - 1] ?? `${target}-01`;
}

export const isIsoDay = (text: string): boolean =>
  /^\d{4}-\d{2}-\d{2}$/.test(text) && isoOf(dateOf(text)) === text;

export const isIsoMonth = (text: string): boolean => /^\d{4}-(0[1-9]|1[0-2])$/.test(text);

const weekdayNames = ["Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"];
export const shortWeekday = (day: string): string => weekdayNames[dateOf(day).getDay()] ?? "";
