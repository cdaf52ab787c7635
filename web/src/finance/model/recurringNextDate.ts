export type Frequency = "monthly" | "quarterly" | "half_yearly" | "yearly";

/** How many months one period of each frequency spans. */
export const frequencyMonths: Record<Frequency, number> = {
  monthly: 1,
  quarterly: 3,
  half_yearly: 6,
  yearly: 12,
};

const daysIn = (year: number, month: number) => new Date(Date.UTC(year, month, 0)).getUTCDate();
const pad = (value: number) => String(value).padStart(2, "0");

/**
 * The date `count` periods after `date` (both YYYY-MM-DD). The last day of a month stays the last
 * day of the new month; any other day is kept, clamped to the new month's length.
 */
export function recurringNextDate(date: string, frequency: Frequency, count: number): string {
  const [year = 0, month = 1, day = 1] = date.split("-").map(Number);
  const index = year * 12 + (month - 1) + count * frequencyMonths[frequency];
  const newYear = Math.floor(index / 12);
  const newMonth = (index % 12) + 1;
  const length = daysIn(newYear, newMonth);
  const newDay = day === daysIn(year, month) ? length : Math.min(day, length);
  return `${String(newYear)}-${pad(newMonth)}-${pad(newDay)}`;
}
