import { describe, expect, it } from "vitest";
import { chargesNoTax, ratesToSave } from "./taxRates";

const parts = [
  { id: 1, rate: 0, era: "current" },
  { id: 2, rate: 0, era: "future" },
];

describe("chargesNoTax", () => {
  it.each([
    ["stored zeros", {}, true],
    ["typed zeros", { 1: "0", 2: "0.00" }, true],
    ["a typed rate in any field", { 2: "4" }, false],
    ["a cleared field reads the stored rate", { 1: "" }, true],
  ])("%s", (_, edited: Record<number, string>, expected) => {
    expect(chargesNoTax(parts, edited)).toBe(expected);
  });

  it("reads a stored rate above zero", () => {
    expect(chargesNoTax([{ id: 1, rate: 6.25, era: "current" }], {})).toBe(false);
  });
});

describe("ratesToSave", () => {
  it("sends every part, retired and future ones too, with the typed rate or the stored one", () => {
    const all = [...parts, { id: 3, rate: 5, era: "retired" }];
    expect(ratesToSave(all, { 1: "7.5", 2: "abc", 3: "" })).toEqual([
      { id: 1, rate: 7.5 },
      { id: 2, rate: 0 },
      { id: 3, rate: 5 },
    ]);
  });
});
