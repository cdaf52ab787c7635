import { describe, expect, it } from "vitest";
import { recurringNextDate, type Frequency } from "./recurringNextDate";

describe("recurringNextDate", () => {
  it.each<[string, Frequency, number, string]>([
    ["2024-01-31", "monthly", 1, "2024-02-29"],
    ["2024-02-29", "monthly", 1, "2024-03-31"],
    ["2024-01-30", "monthly", 1, "2024-02-29"],
    ["2023-11-15", "quarterly", 1, "2024-02-15"],
    ["2023-01-31", "monthly", 1, "2023-02-28"],
    ["2024-08-31", "half_yearly", 1, "2025-02-28"],
    ["2024-02-29", "yearly", 1, "2025-02-28"],
    ["2024-03-15", "monthly", 0, "2024-03-15"],
  ])("%s %s × %i is %s", (date, frequency, count, expected) => {
    expect(recurringNextDate(date, frequency, count)).toBe(expected);
  });

  it("keeps an entry on the 31st at the month's end through a year, and on the 31st in long months", () => {
    const dates = Array.from({ length: 12 }, (_, count) =>
      recurringNextDate("2025-01-31", "monthly", count + 1),
    );
    expect(dates).toEqual([
      "2025-02-28",
      "2025-03-31",
      "2025-04-30",
      "2025-05-31",
      "2025-06-30",
      "2025-07-31",
      "2025-08-31",
      "2025-09-30",
      "2025-10-31",
      "2025-11-30",
      "2025-12-31",
      "2026-01-31",
    ]);
  });
});
