import { describe, expect, it } from "vitest";
import { filterDatePresets } from "./datePresets";

describe("filterDatePresets", () => {
  it.each<[string, Date, Record<string, [string, string]>]>([
    [
      "a Wednesday in March",
      new Date(2024, 2, 13, 15, 30),
      {
        today: ["2024-03-13", "2024-03-13"],
        yesterday: ["2024-03-12", "2024-03-12"],
        this_week: ["2024-03-11", "2024-03-17"],
        this_month: ["2024-03-01", "2024-03-31"],
        last_month: ["2024-02-01", "2024-02-29"],
        last_30: ["2024-02-13", "2024-03-13"],
        this_year: ["2024-01-01", "2024-12-31"],
      },
    ],
    [
      "a Sunday on New Year's Day",
      new Date(2023, 0, 1, 0, 5),
      {
        today: ["2023-01-01", "2023-01-01"],
        yesterday: ["2022-12-31", "2022-12-31"],
        this_week: ["2022-12-26", "2023-01-01"],
        this_month: ["2023-01-01", "2023-01-31"],
        last_month: ["2022-12-01", "2022-12-31"],
        last_30: ["2022-12-03", "2023-01-01"],
        this_year: ["2023-01-01", "2023-12-31"],
      },
    ],
  ])("%s", (_case, now, expected) => {
    const presets = filterDatePresets(now);
    expect(Object.fromEntries(presets.map((preset) => [preset.key, preset.range]))).toEqual(expected);
    expect(presets.map((preset) => preset.label)).toEqual([
      "Today",
      "Yesterday",
      "This week",
      "This month",
      "Last month",
      "Last 30 days",
      "This year",
    ]);
  });
});
