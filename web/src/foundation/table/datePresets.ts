export type DatePresetKey =
  "today" | "yesterday" | "this_week" | "this_month" | "last_month" | "last_30" | "this_year";

export type DatePreset = {
  key: DatePresetKey;
  labelKey: string;
  label: string;
  hintKey: string;
  hint: string;
  range: [string, string];
};

/** The ISO date of a local calendar day; out-of-range months and days roll over as in `Date`. */
function day(year: number, month: number, date: number): string {
  const value = new Date(year, month, date);
  const mm = String(value.getMonth() + 1).padStart(2, "0");
  const dd = String(value.getDate()).padStart(2, "0");
  return `${value.getFullYear()}-${mm}-${dd}`;
}

/** The quick ranges of a date filter, computed from today's local date. */
export function filterDatePresets(now: Date = new Date()): DatePreset[] {
  const y = now.getFullYear();
  const m = now.getMonth();
  const d = now.getDate();
  const fromMonday = (now.getDay() + 6) % 7;
  return [
    {
      key: "today",
      labelKey: "label.today",
      label: "Today",
      hintKey: "label.all_of_today",
      hint: "All of today",
      range: [day(y, m, d), day(y, m, d)],
    },
    {
      key: "yesterday",
      labelKey: "label.yesterday",
      label: "Yesterday",
      hintKey: "label.the_previous_day",
      hint: "The previous day",
      range: [day(y, m, d - 1), day(y, m, d - 1)],
    },
    {
      key: "this_week",
      labelKey: "label.this_week",
      label: "This week",
      hintKey: "label.monday_to_sunday",
      hint: "Monday to Sunday",
      range: [day(y, m, d - fromMonday), day(y, m, d - fromMonday + 6)],
    },
    {
      key: "this_month",
      labelKey: "label.this_month",
      label: "This month",
      hintKey: "label.the_current_calendar_month",
      hint: "The current calendar month",
      range: [day(y, m, 1), day(y, m + 1, 0)],
    },
    {
      key: "last_month",
      labelKey: "label.last_month",
      label: "Last month",
      hintKey: "label.the_previous_calendar_month",
      hint: "The previous calendar month",
      range: [day(y, m - 1, 1), day(y, m, 0)],
    },
    {
      key: "last_30",
      labelKey: "label.last_30_days",
      label: "Last 30 days",
      hintKey: "label.including_today",
      hint: "Including today",
      range: [day(y, m, d - 29), day(y, m, d)],
    },
    {
      key: "this_year",
      labelKey: "label.this_year",
      label: "This year",
      hintKey: "label.january_to_december",
      hint: "January to December",
      range: [day(y, 0, 1), day(y, 11, 31)],
    },
  ];
}
