import { describe, expect, it } from "vitest";
import { hsnRateQueryKey } from "./api/hsnCodes";
import { findHsnRateMismatches, formatHsnRate, type HsnRateAnswer } from "./hsnRates";

const answer = (rates: string[], overrides: Partial<HsnRateAnswer> = {}): HsnRateAnswer => ({
  imported: true,
  found: true,
  rate: rates.length === 1 ? (rates[0] ?? null) : null,
  options: rates.map((rate) => ({ rate, description: `at ${rate}`, excludes: null })),
  inherited: false,
  matchedDigits: 4,
  matchedPrefix: "8471",
  matchedDescription: null,
  ...overrides,
});

describe("findHsnRateMismatches", () => {
  const results = {
    "8471": answer(["18"]),
    "6109": answer(["12", "5", "5"]),
    "9983": answer(["0"]),
    "1001": answer(["5"], { imported: false }),
    "1002": answer(["5"], { found: false }),
    "1003": answer([]),
    "1004": null,
  };
  it.each([
    [{ hsnCode: "8471", taxPercentage: 18 }, null],
    [{ hsnCode: " 8471 ", taxPercentage: 18.004 }, null],
    [
      { hsnCode: "8471", taxPercentage: 17.99 },
      { hsnCode: "8471", taxPercentage: 17.99, statuteRates: [18] },
    ],
    [{ hsnCode: "8471", taxPercentage: "18.00" }, null],
    [
      { hsnCode: "6109", taxPercentage: 18 },
      { hsnCode: "6109", taxPercentage: 18, statuteRates: [5, 12] },
    ],
    [{ hsnCode: "6109", taxPercentage: 5 }, null],
    [{ hsnCode: "9983", taxPercentage: 0 }, null],
    [{ hsnCode: "9983", taxPercentage: null }, null],
    [{ hsnCode: "847", taxPercentage: 5 }, null],
    [{ hsnCode: "1001", taxPercentage: 18 }, null],
    [{ hsnCode: "1002", taxPercentage: 18 }, null],
    [{ hsnCode: "1003", taxPercentage: 18 }, null],
    [{ hsnCode: "1004", taxPercentage: 18 }, null],
    [{ hsnCode: "7777", taxPercentage: 18 }, null],
    [{ hsnCode: null, taxPercentage: 18 }, null],
  ])("%j → %j", (line, expected) => {
    const found = findHsnRateMismatches([line], results);
    expect(found).toEqual(expected === null ? [] : [{ index: 0, ...expected }]);
  });

  it("reports lines by their position and reads a Map as well", () => {
    const lines = [
      { hsnCode: "8471", taxPercentage: 18 },
      { hsnCode: "8471", taxPercentage: 12 },
    ];
    expect(findHsnRateMismatches(lines, new Map(Object.entries(results))).map((m) => m.index)).toEqual([1]);
  });
});

describe("rates and keys", () => {
  it.each([
    ["0", "Nil"],
    ["0.00", "Nil"],
    ["18", "18%"],
    ["2.5", "2.5%"],
    [null, "Nil"],
  ])("rate %j reads %j", (rate, expected) => {
    expect(formatHsnRate(rate)).toBe(expected);
  });

  it("keys a rate lookup by the trimmed code and the date", () => {
    expect(hsnRateQueryKey(" 8471 ", "2024-04-01")).toEqual(["hsn-rate", "8471", "2024-04-01"]);
    expect(hsnRateQueryKey("8471")).toEqual(["hsn-rate", "8471", ""]);
  });
});
