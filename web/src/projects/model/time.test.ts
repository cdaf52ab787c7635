import { describe, expect, it } from "vitest";
import {
  currentMonth,
  formatDayLong,
  formatMinutes,
  formatMonthLong,
  formatWeekRange,
  nextDay,
  nextMonth,
  nextWeek,
  parseDuration,
  periodEnd,
  periodRangeLabel,
  periodStart,
  previousDay,
  previousMonth,
  previousWeek,
  shiftIsoDate,
  todayIso,
  weekStart,
} from "./time";

describe("formatMinutes", () => {
  it.each([
    [90, "1h 30m"],
    [120, "2h"],
    [45, "45m"],
    [59, "59m"],
    [60, "1h"],
    [61, "1h 1m"],
    [525, "8h 45m"],
    [0, "—"],
    [null, "—"],
    [undefined, "—"],
  ])("writes %s as %s", (minutes, text) => {
    expect(formatMinutes(minutes)).toBe(text);
  });
});

describe("parseDuration", () => {
  it.each([
    ["1h 30m", 90],
    ["1h30", 90],
    ["2H", 120],
    ["1h 5m", 65],
    ["  2h  ", 120],
    ["2h 0m", 120],
    ["90m", 90],
    ["1.5", 90],
    ["0.25", 15],
    ["1.0", 60],
    ["1.75", 105],
    ["90", 90],
    ["0", 0],
    ["", null],
    ["   ", null],
    ["—", null],
    ["1,5", null],
    ["-30", null],
    ["90x", null],
    ["abc", null],
    ["h", null],
  ])("reads %j as %s", (text, minutes) => {
    expect(parseDuration(text)).toBe(minutes);
  });

  // A user who writes 1.250,50 types hours with their decimal comma; a point decimal is read too.
  it.each([
    ["1,5", 90],
    ["0,25", 15],
    ["1.5", 90],
    ["90", 90],
    ["1h 30m", 90],
    ["1,5,0", null],
    ["-1,5", null],
  ])("for a decimal-comma user reads %j as %s", (text, minutes) => {
    expect(parseDuration(text, { decimal: ",", thousand: "." })).toBe(minutes);
  });
});

describe("stepping days, weeks and months", () => {
  it.each([
    ["2025-03-09", "2025-03-03"],
    ["2025-03-03", "2025-03-03"],
    ["2025-03-05", "2025-03-03"],
    ["2025-01-01", "2024-12-30"],
  ])("weekStart of %s is %s", (day, monday) => {
    expect(weekStart(day)).toBe(monday);
  });

  it.each([
    [shiftIsoDate("2024-12-30", 5), "2025-01-04"],
    [shiftIsoDate("2025-03-01", -1), "2025-02-28"],
    [previousDay("2024-03-01"), "2024-02-29"],
    [nextDay("2025-12-31"), "2026-01-01"],
    [previousWeek("2025-03-09"), "2025-02-24"],
    [nextWeek("2025-03-09"), "2025-03-10"],
    [previousMonth("2025-01"), "2024-12"],
    [nextMonth("2025-12"), "2026-01"],
    [todayIso(new Date(2025, 2, 9, 23, 59)), "2025-03-09"],
    [currentMonth(new Date(2025, 0, 31)), "2025-01"],
  ])("gives %s (expected %s)", (given, expected) => {
    expect(given).toBe(expected);
  });

  it.each([
    ["2025-03-06", "week", "2025-03-03", "2025-03-09"],
    ["2024-02-10", "month", "2024-02-01", "2024-02-29"],
    ["2025-02-10", "month", "2025-02-01", "2025-02-28"],
    ["2025-03-06", "day", "2025-03-06", "2025-03-06"],
  ] as const)("the %s period of %s runs from %s to %s", (day, type, start, end) => {
    expect(periodStart(day, type)).toBe(start);
    expect(periodEnd(day, type)).toBe(end);
  });
});

describe("date texts", () => {
  it("writes a week range with the year of its end", () => {
    expect(formatWeekRange("2025-03-03", "2025-03-09", "en-GB")).toBe("3 Mar – 9 Mar 2025");
    expect(formatWeekRange("2024-12-30", "2025-01-05", "en-GB")).toBe("30 Dec – 5 Jan 2025");
  });

  it("labels week and month periods but not days", () => {
    expect(periodRangeLabel("2025-03-06", "week", "en-GB")).toBe("3 Mar – 9 Mar 2025");
    expect(periodRangeLabel("2024-02-10", "month", "en-GB")).toBe("1 Feb – 29 Feb 2024");
    expect(periodRangeLabel("2025-03-06", "day", "en-GB")).toBeNull();
  });

  it("writes long months and days in the locale", () => {
    expect(formatMonthLong("2025-03", "en-GB")).toBe("March 2025");
    expect(formatDayLong("2025-03-09", "en-GB")).toMatch(/^Sunday,? 9 March 2025$/);
  });
});
