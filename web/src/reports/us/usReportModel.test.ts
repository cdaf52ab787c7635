import { describe, expect, it } from "vitest";
import {
  appliedPeriod,
  formsMissingDetails,
  issueText,
  rateText,
  taxYears,
  usDollars,
} from "./usReportModel";

describe("US report figures", () => {
  it("offers the new year in January", () => {
    expect(taxYears(new Date(2027, 0, 3))).toEqual([2027, 2026, 2025, 2024, 2023]);
  });

  it.each([
    [1234.5, "$1,234.50"],
    [0, "$0.00"],
    [-20, "-$20.00"],
  ])("%d dollars read %s", (value, text) => {
    expect(usDollars(value)).toBe(text);
  });

  it.each([
    [7.25, "7.25%"],
    ["6", "6%"],
    [0, "—"],
    [null, "—"],
    ["", "—"],
  ])("a rate of %j reads %s", (rate, text) => {
    expect(rateText(rate)).toBe(text);
  });

  it("names missing details, unknown keys as they are", () => {
    expect(issueText(["missing_tin", "w9_not_received", "odd_key"])).toBe("no TIN, no signed W-9, odd_key");
  });

  it("counts only forms due with missing details", () => {
    expect(
      formsMissingDetails([
        { status: "file", issues: ["missing_tin"] },
        { status: "below_threshold", issues: ["missing_tin"] },
        { status: "file", issues: [] },
      ]),
    ).toBe(1);
  });

  it.each([
    [
      { from: null, to: "2026-06-30" },
      { from: "2026-04-01", to: "2026-06-30" },
      { from: "2026-04-01", to: "2026-06-30" },
    ],
    [
      { from: null, to: "2026-05-31" },
      { from: "2026-04-01", to: "2026-06-30" },
      { from: "2026-04-01", to: "2026-05-31" },
    ],
    [{ from: "2026-01-01", to: null }, undefined, { from: "2026-01-01" }],
  ])("typed %j over the answer %j applies %j", (typed, answer, applied) => {
    expect(appliedPeriod(typed, answer)).toEqual(applied);
  });
});
