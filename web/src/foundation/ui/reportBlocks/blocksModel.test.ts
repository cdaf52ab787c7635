import { describe, expect, it } from "vitest";
import { chartCsv, chartFileSlug, csvCell } from "./chartCsv";
import { datePresets, presetForRange, presetRange, resolvePeriod, type DatePreset } from "./datePresets";
import { formatMonthLabel, percentChange, percentShare } from "./figures";
import { isZeroValue, kpiItem } from "./kpiItems";
import { toneColors } from "./toneColors";

// Local dates: month is 0-based, as the calendar constructor takes it.
const on = (year: number, month: number, date: number) => new Date(year, month - 1, date, 15, 30);

describe("presetRange", () => {
  it.each<[string, DatePreset, Date, [string, string] | null]>([
    ["today", "today", on(2025, 5, 14), ["2025-05-14", "2025-05-14"]],
    ["yesterday across a year", "yesterday", on(2025, 1, 1), ["2024-12-31", "2024-12-31"]],
    [
      "this week on a Sunday starts six days before",
      "thisWeek",
      on(2025, 6, 15),
      ["2025-06-09", "2025-06-15"],
    ],
    ["this week on a Monday", "thisWeek", on(2025, 6, 9), ["2025-06-09", "2025-06-15"]],
    ["last week across a month", "lastWeek", on(2025, 7, 2), ["2025-06-23", "2025-06-29"]],
    ["this month", "thisMonth", on(2025, 4, 30), ["2025-04-01", "2025-04-30"]],
    ["last month on 31 March, leap year", "lastMonth", on(2024, 3, 31), ["2024-02-01", "2024-02-29"]],
    ["last month on 31 March, common year", "lastMonth", on(2025, 3, 31), ["2025-02-01", "2025-02-28"]],
    ["last month in January", "lastMonth", on(2025, 1, 10), ["2024-12-01", "2024-12-31"]],
    ["this quarter", "thisQuarter", on(2025, 8, 20), ["2025-07-01", "2025-09-30"]],
    ["last quarter in January", "lastQuarter", on(2025, 1, 15), ["2024-10-01", "2024-12-31"]],
    ["last quarter in March", "lastQuarter", on(2025, 3, 31), ["2024-10-01", "2024-12-31"]],
    ["last quarter in May", "lastQuarter", on(2025, 5, 5), ["2025-01-01", "2025-03-31"]],
    ["this year", "thisYear", on(2025, 6, 1), ["2025-01-01", "2025-12-31"]],
    ["year to date", "yearToDate", on(2025, 6, 1), ["2025-01-01", "2025-06-01"]],
    ["last year", "lastYear", on(2025, 6, 1), ["2024-01-01", "2024-12-31"]],
    ["all time", "all", on(2025, 6, 1), null],
  ])("%s", (_name, preset, today, expected) => {
    expect(presetRange(preset, today)).toEqual(expected);
  });
});

describe("resolvePeriod", () => {
  const today = on(2025, 5, 14);
  it.each([
    [
      "both dates win over a preset",
      "lastYear",
      "2025-01-05",
      "2025-02-01",
      { preset: null, range: ["2025-01-05", "2025-02-01"], isDefault: false },
    ],
    [
      "a known preset",
      "lastMonth",
      "",
      "",
      { preset: "lastMonth", range: ["2025-04-01", "2025-04-30"], isDefault: false },
    ],
    [
      "one date alone does not count",
      "thisYear",
      "2025-01-05",
      null,
      { preset: "thisYear", range: ["2025-01-01", "2025-12-31"], isDefault: false },
    ],
    [
      "an unknown filter falls back to the default",
      "fortnight",
      undefined,
      undefined,
      { preset: "thisQuarter", range: ["2025-04-01", "2025-06-30"], isDefault: true },
    ],
    [
      "nothing at all",
      null,
      null,
      null,
      { preset: "thisQuarter", range: ["2025-04-01", "2025-06-30"], isDefault: true },
    ],
  ])("%s", (_name, filter, from, to, expected) => {
    expect(resolvePeriod(filter, from, to, today)).toEqual(expected);
  });

  it.each([
    ["2025-05-14", "2025-05-14", "today"],
    ["2025-04-01", "2025-06-30", "thisQuarter"],
    ["2025-01-01", "2025-05-14", "yearToDate"],
    ["2025-05-02", "2025-05-14", null],
  ])("the range %s – %s is the preset %s", (from, to, expected) => {
    expect(presetForRange(from, to, today)).toBe(expected);
  });

  it("lists twelve presets in menu order", () => {
    expect(datePresets).toEqual([
      "today",
      "yesterday",
      "thisWeek",
      "lastWeek",
      "thisMonth",
      "lastMonth",
      "thisQuarter",
      "lastQuarter",
      "thisYear",
      "lastYear",
      "yearToDate",
      "all",
    ]);
  });
});

describe("chartCsv", () => {
  it.each([
    ["plain", "North", "North"],
    ["comma", "North, East", '"North, East"'],
    ["double quote", 'The "big" one', '"The ""big"" one"'],
    ["line feed", "two\nlines", '"two\nlines"'],
    ["carriage return alone", "two\rlines", '"two\rlines"'],
    ["formula", "=SUM(A1)", "'=SUM(A1)"],
    ["formula with a comma", "=SUM(A1,B1)", '"\'=SUM(A1,B1)"'],
    ["at sign", "@cmd", "'@cmd"],
    ["negative number text", "-12.5", "-12.5"],
  ])("a %s cell", (_name, text, expected) => {
    expect(csvCell(text)).toBe(expected);
  });

  it("writes a header, one line per label and empty cells for missing values", () => {
    const csv = chartCsv(
      ["Jan", "Feb, early", "=Mar"],
      [
        { label: "Sales", data: [10, -2.5, 0] },
        { label: "Costs", data: [4] },
      ],
    );
    expect(csv).toBe('label,Sales,Costs\nJan,10,4\n"Feb, early",-2.5,\n\'=Mar,0,');
  });
});

describe("chartFileSlug", () => {
  it.each([
    ["  Revenue by Month ", "revenue-by-month"],
    ["Top 10 — customers (2025)", "top-10-customers-2025"],
    ["!!!", "chart"],
    ["Продажи", "chart"],
    ["", "chart"],
  ])("%j gives %s", (title, expected) => {
    expect(chartFileSlug(title)).toBe(expected);
  });
});

describe("KPI values", () => {
  it.each<[unknown, boolean]>([
    [undefined, true],
    [null, true],
    ["", true],
    ["—", true],
    [0, true],
    ["0.00", true],
    [" 0 ", true],
    [0.01, false],
    ["12.50", false],
    ["n/a", false],
  ])("%j counts as zero: %s", (value, expected) => {
    expect(isZeroValue(value)).toBe(expected);
  });

  it("turns a document stat into a count with its amount, and a missing stat into nothing", () => {
    expect(kpiItem("open", "Open", { numberOfDocuments: 3, amount: "120.00" }, "warning")).toEqual({
      key: "open",
      label: "Open",
      value: 3,
      amount: "120.00",
      tone: "warning",
    });
    expect(kpiItem("open", "Open", null)).toMatchObject({ value: undefined, amount: undefined });
  });
});

describe("figure functions", () => {
  it.each([
    [120, 100, 20],
    [50, -100, 150],
    [0, 80, -100],
    [10, 0, null],
  ])("change from %d to %d is %s", (current, previous, expected) => {
    expect(percentChange(current, previous)).toBe(expected);
  });

  it.each([
    [25, 200, 12.5],
    [5, 0, null],
  ])("share of %d in %d is %s", (part, total, expected) => {
    expect(percentShare(part, total)).toBe(expected);
  });

  it.each([
    ["2025-03", "en", "Mar 25"],
    ["2025-03", "de_DE", "März 25"],
    ["Q1 2025", "en", "Q1 2025"],
    ["2025-03", "no such language!", "Mar 25"],
  ])("%s in %s reads %s", (text, language, expected) => {
    expect(formatMonthLabel(text, language)).toBe(expected);
  });

  it("maps tones to the theme's colours", () => {
    expect(toneColors.teal).toBe("var(--bs-teal)");
    expect(Object.keys(toneColors)).toHaveLength(11);
  });
});
