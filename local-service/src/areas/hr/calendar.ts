// Calendar arithmetic on ISO dates, in UTC so no zone shifts a day.

const dayMs = 86_400_000;

export const isoDatePattern = /^\d{4}-\d{2}-\d{2}$/;

export function isIsoDate(text: string): boolean {
  if (!isoDatePattern.test(text)) return false;
  const moment = new Date(`${text}T00:00:00Z`);
  return !Number.isNaN(moment.getTime()) && moment.toISOString().slice(0, 10) === text;
}

const toTime = (date: string) => Date.parse(`${date}T00:00:00Z`);
const fromTime = (time: number) => new Date(time).toISOString().slice(0, 10);

/** The days from `start` to `end`, both included; none when `end` is before `start`. */
export function daysBetween(start: string, end: string): string[] {
  const days: string[] = [];
  for (let time = toTime(start); time <= toTime(end) && days.length < 3700; time += dayMs) {
    days.push(fromTime(time));
  }
  return days;
}

/** Monday to Friday between two dates, both included, leaving out the given holidays. */
export function workingDays(start: string, end: string, holidays: ReadonlySet<string>): number {
  return daysBetween(start, end).filter((day) => {
    const weekday = new Date(`${day}T00:00:00Z`).getUTCDay();
    return weekday !== 0 && weekday !== 6 && !holidays.has(day);
  }).length;
}

/** The first and last day of a "YYYY-MM" period; null for any other text. */
export function periodBounds(period: string): { first: string; last: string; days: number } | null {
  const match = /^(\d{4})-(0[1-9]|1[0-2])$/.exec(period);
  if (!match) return null;
  const year = Number(match[1]);
  const month = Number(match[2]);
  const days = new Date(Date.UTC(year, month, 0)).getUTCDate();
  return { first: `${period}-01`, last: `${period}-${String(days).padStart(2, "0")}`, days };
}

export function todayIso(now: Date = new Date()): string {
  return now.toISOString().slice(0, 10);
}
