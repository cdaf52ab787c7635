import { translate } from "../../i18n/i18n";

export type DatePreset =
  | "today"
  | "yesterday"
  | "thisWeek"
  | "lastWeek"
  | "thisMonth"
  | "lastMonth"
  | "thisQuarter"
  | "lastQuarter"
  | "thisYear"
  | "lastYear"
  | "yearToDate"
  | "all";

export const defaultDatePreset: DatePreset = "thisQuarter";

/** The presets in menu order, two to a row. */
export const datePresetPairs: ReadonlyArray<readonly [DatePreset, DatePreset]> = [
  ["today", "yesterday"],
  ["thisWeek", "lastWeek"],
  ["thisMonth", "lastMonth"],
  ["thisQuarter", "lastQuarter"],
  ["thisYear", "lastYear"],
  ["yearToDate", "all"],
];

/** Every preset in menu order: the order of the buttons and of every search over them. */
export const datePresets: readonly DatePreset[] = datePresetPairs.flat();

export function isDatePreset(value: unknown): value is DatePreset {
  return typeof value === "string" && (datePresets as readonly string[]).includes(value);
}

const presetLabels: Record<DatePreset, [string, string]> = {
  today: ["label.today", "Today"],
  yesterday: ["label.yesterday", "Yesterday"],
  thisWeek: ["label.this_week", "This week"],
  lastWeek: ["label.last_week", "Last week"],
  thisMonth: ["label.this_month", "This month"],
  lastMonth: ["label.last_month", "Last month"],
  thisQuarter: ["label.this_quarter", "This quarter"],
  lastQuarter: ["label.last_quarter", "Last quarter"],
  thisYear: ["label.this_year", "This year"],
  yearToDate: ["label.year_to_date", "Year to date"],
  lastYear: ["label.last_year", "Last year"],
  all: ["label.all_time", "All time"],
};

export function presetLabel(preset: DatePreset): string {
  const [key, text] = presetLabels[preset];
  return translate(key, text);
}

export type DateRange = [string, string];

/** The local calendar date; days and months past their end roll over as the calendar does. */
function day(year: number, month: number, date: number): string {
  const value = new Date(year, month, date);
  const mm = String(value.getMonth() + 1).padStart(2, "0");
  const dd = String(value.getDate()).padStart(2, "0");
  return `${value.getFullYear()}-${mm}-${dd}`;
}

/** A preset's [from, to] around today as local YYYY-MM-DD dates; null for all time. */
export function presetRange(preset: DatePreset, today: Date = new Date()): DateRange | null {
  const y = today.getFullYear();
  const m = today.getMonth();
  const d = today.getDate();
  const monday = d - ((today.getDay() + 6) % 7);
  const quarter = Math.floor(m / 3) * 3;
  switch (preset) {
    case "today":
      return [day(y, m, d), day(y, m, d)];
    case "yesterday":
      return [day(y, m, d - 1), day(y, m, d - 1)];
    case "thisWeek":
      return [day(y, m, monday), day(y, m, monday + 6)];
    case "lastWeek":
      return [day(y, m, monday - 7), day(y, m, monday - 1)];
    case "thisMonth":
      return [day(y, m, 1), day(y, m + 1, 0)];
    case "lastMonth":
      return [day(y, m - 1, 1), day(y, m, 0)];
    case "thisQuarter":
      return [day(y, quarter, 1), day(y, quarter + 3, 0)];
    case "lastQuarter":
      return [day(y, quarter - 3, 1), day(y, quarter, 0)];
    case "thisYear":
      return [day(y, 0, 1), day(y, 11, 31)];
    case "yearToDate":
      return [day(y, 0, 1), day(y, m, d)];
    case "lastYear":
      return [day(y - 1, 0, 1), day(y - 1, 11, 31)];
    case "all":
      return null;
  }
}

export type ResolvedPeriod = { preset: DatePreset | null; range: DateRange | null; isDefault: boolean };

/** The period a report shows: explicit dates win, then a known preset, else the default quarter. */
export function resolvePeriod(
  filter: string | null | undefined,
  fromDate: string | null | undefined,
  toDate: string | null | undefined,
  today: Date = new Date(),
): ResolvedPeriod {
  if (fromDate && toDate) return { preset: null, range: [fromDate, toDate], isDefault: false };
  if (isDatePreset(filter)) return { preset: filter, range: presetRange(filter, today), isDefault: false };
  return { preset: defaultDatePreset, range: presetRange(defaultDatePreset, today), isDefault: true };
}

/** The first preset whose range is exactly [from, to]; all time never matches. */
export function presetForRange(from: string, to: string, today: Date = new Date()): DatePreset | null {
  for (const preset of datePresets) {
    const range = presetRange(preset, today);
    if (range && range[0] === from && range[1] === to) return preset;
  }
  return null;
}
