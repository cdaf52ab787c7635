import { describe, expect, it } from "vitest";
import {
  cashCountTotal,
  cashDenominations,
  cashDifference,
  movementNeedsManager,
  readTypedAmount,
} from "./cashCount";

describe("cash counts", () => {
  it.each([
    ["2 × 20 and 3 × 0.05", { "20": 2, "0.05": 3 }, 40.15],
    ["2.7 pieces count as 2", { "1": 2.7 }, 2],
    ["a negative count is none", { "10": -3, "5": 1 }, 5],
    ["not a number is none", { "10": Number.NaN, "2": Number.POSITIVE_INFINITY }, 0],
    ["an empty count", {}, 0],
    ["cents add up without float drift", { "0.1": 3, "0.2": 3, "0.01": 7 }, 0.97],
  ])("%s", (_case, count, total) => {
    expect(cashCountTotal(count)).toBe(total);
  });

  it.each([
    ["usd", [100, 50, 20, 10, 5, 1, 0.25, 0.1, 0.05, 0.01]],
    ["INR", [500, 200, 100, 50, 20, 10, 5, 2, 1]],
    ["CHF", [200, 100, 50, 20, 10, 5, 2, 1, 0.5, 0.2, 0.1, 0.05]],
    ["SEK", [100, 50, 20, 10, 5, 2, 1, 0.5, 0.2, 0.1, 0.05, 0.01]],
  ])("denominations of %s", (currency, denominations) => {
    expect(cashDenominations(currency)).toEqual(denominations);
  });
});

describe("cashDifference", () => {
  it.each([
    [100, 99.996, null, { difference: 0, tone: "even", needsApproval: false }],
    [100, 99.99, null, { difference: -0.01, tone: "short", needsApproval: false }],
    [100, 100.5, null, { difference: 0.5, tone: "over", needsApproval: false }],
    [100, 94.99, 5, { difference: -5.01, tone: "short", needsApproval: true }],
    [100, 95, 5, { difference: -5, tone: "short", needsApproval: false }],
    [100, 105.01, 5, { difference: 5.01, tone: "over", needsApproval: true }],
    [100, 120, null, { difference: 20, tone: "over", needsApproval: false }],
    // Half cents go away from zero, also where binary fractions lie just below the half.
    [0, 1.015, null, { difference: 1.02, tone: "over", needsApproval: false }],
    [0.125, 0, null, { difference: -0.13, tone: "short", needsApproval: false }],
  ])("expected %d, counted %d, largest %s", (expected, counted, largest, result) => {
    expect(cashDifference(expected, counted, largest)).toEqual(result);
  });
});

describe("cash movements", () => {
  it.each([
    [50.004, 50, false],
    [50.01, 50, true],
    [1000, null, false],
  ])("%d above a largest of %s warns: %s", (amount, largest, warns) => {
    expect(movementNeedsManager(amount, largest)).toBe(warns);
  });

  it.each([
    ["12,50", 12.5],
    [" 7 ", 7],
    ["", null],
    ["abc", null],
  ])("reads %j as %s", (text, value) => {
    expect(readTypedAmount(text)).toBe(value);
  });
});
