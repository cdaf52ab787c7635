import fc from "fast-check";
import { describe, expect, it } from "vitest";
import { readAmount, roundHalfAwayFromZero, roundMoney } from "./money";

describe("roundMoney", () => {
  it.each([
    [1.005, 1.01],
    [-1.005, -1.01],
    [2.675, 2.68],
    [0.125, 0.13],
    [1234.5649999, 1234.56],
    // Math.round(x * 100) / 100 gives 1.01 and -0.12 here.
    [1.015, 1.02],
    [-0.125, -0.13],
    [0, 0],
    [10, 10],
    [-0.004, 0],
    [1e9 + 0.005, 1e9 + 0.01],
  ])("rounds %d to %d", (input, expected) => {
    // Compared with === so that -0 (a negative amount under half a cent) equals 0.
    expect(roundMoney(input) === expected).toBe(true);
  });

  it("gives a non-number for a non-number", () => {
    expect(roundMoney(Number.NaN)).toBeNaN();
    expect(roundMoney("1.5" as unknown as number)).toBeNaN();
  });

  it("rounds halves away from zero", () => {
    fc.assert(
      fc.property(fc.integer({ min: -10_000_000, max: 10_000_000 }), (cents) => {
        const half = (cents + 0.5) / 100;
        const expected = cents >= 0 ? (cents + 1) / 100 : cents / 100;
        expect(roundMoney(half)).toBe(expected);
        expect(roundMoney(-half)).toBe(-expected);
      }),
    );
  });

  it("is idempotent and odd", () => {
    fc.assert(
      fc.property(fc.double({ min: -1e9, max: 1e9, noNaN: true }), (amount) => {
        const once = roundMoney(amount);
        expect(roundMoney(once)).toBe(once);
        expect(roundMoney(-amount) === -once).toBe(true);
        expect(Math.abs(once - amount)).toBeLessThanOrEqual(0.005 + 1e-6);
      }),
    );
  });
});

describe("readAmount", () => {
  it.each<[unknown, number]>([
    ["12.5 kg", 12.5],
    ["1,5", 1],
    ["  7.25", 7.25],
    ["-3", -3],
    [".5", 0.5],
    ["", 0],
    ["abc", 0],
    [null, 0],
    [undefined, 0],
    [Number.NaN, 0],
    [4, 4],
  ])("reads %j as %d", (input, expected) => {
    expect(readAmount(input as string)).toBe(expected);
  });
});

describe("money rounding and the shown cent", () => {
  it("agrees with the formatters' rounding at two decimals", () => {
    fc.assert(
      fc.property(fc.double({ min: -1e9, max: 1e9, noNaN: true }), (amount) => {
        expect(roundHalfAwayFromZero(amount, 2) === roundMoney(amount)).toBe(true);
      }),
    );
  });
});
