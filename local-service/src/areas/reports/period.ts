// The period a report covers: explicit dates in pairs, else a preset, else the current quarter.

export type Period = { from: string; to: string };

const iso = (year: number, month: number, date: number) => {
  const value = new Date(Date.UTC(year, month, date));
  return value.toISOString().slice(0, 10);
};

/** A preset's first and last day around `today`; `all` covers every date. */
export function presetPeriod(preset: string, today: Date = new Date()): Period | null {
  const y = today.getUTCFullYear();
  const m = today.getUTCMonth();
  const d = today.getUTCDate();
  const monday = d - ((today.getUTCDay() + 6) % 7);
  const quarter = Math.floor(m / 3) * 3;
  const pairs: Record<string, [string, string]> = {
    today: [iso(y, m, d), iso(y, m, d)],
    yesterday: [iso(y, m, d - 1), iso(y, m, d - 1)],
    thisWeek: [iso(y, m, monday), iso(y, m, monday + 6)],
    lastWeek: [iso(y, m, monday - 7), iso(y, m, monday - 1)],
    thisMonth: [iso(y, m, 1), iso(y, m + 1, 0)],
    lastMonth: [iso(y, m - 1, 1), iso(y, m, 0)],
    thisQuarter: [iso(y, quarter, 1), iso(y, quarter + 3, 0)],
    lastQuarter: [iso(y, quarter - 3, 1), iso(y, quarter, 0)],
    thisYear: [iso(y, 0, 1), iso(y, 11, 31)],
    yearToDate: [iso(y, 0, 1), iso(y, m, d)],
    lastYear: [iso(y - 1, 0, 1), iso(y - 1, 11, 31)],
    all: ["0000-01-01", "9999-12-31"],
  };
  const pair = pairs[preset];
  return pair ? { from: pair[0], to: pair[1] } : null;
}

const isDate = (value: string | null): value is string => value !== null && /^\d{4}-\d{2}-\d{2}$/.test(value);

/** The period of a report request's `fromDate`/`toDate` (or `from`/`to`) and `filter`. */
export function periodOf(query: URLSearchParams, fallback = "thisQuarter", today: Date = new Date()): Period {
  const from = query.get("fromDate") ?? query.get("from") ?? query.get("dateFrom");
  const to = query.get("toDate") ?? query.get("to") ?? query.get("dateTo");
  if (isDate(from) && isDate(to)) return { from, to };
  const preset = presetPeriod(query.get("filter") ?? "", today) ?? presetPeriod(fallback, today);
  if (preset === null) throw new Error(`Unknown preset ${fallback}`);
  if (isDate(from)) return { from, to: preset.to < from ? from : preset.to };
  if (isDate(to)) return { from: preset.from > to ? to : preset.from, to };
  return preset;
}

export const inPeriod = (date: string, period: Period) => date >= period.from && date <= period.to;
