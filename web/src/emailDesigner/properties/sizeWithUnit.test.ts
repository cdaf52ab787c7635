import { describe, expect, it } from "vitest";
import { changeUnit, numberOr, readSize, wholeNumber } from "./sizeWithUnit";

describe("sizes with a unit", () => {
  it.each([
    ["300px", { value: 300, unit: "px" }],
    ["50%", { value: 50, unit: "%" }],
    ["2.5rem", { value: 2.5, unit: "rem" }],
    ["auto", { value: 100, unit: "%" }],
    ["", { value: 100, unit: "%" }],
    [undefined, { value: 100, unit: "%" }],
  ])("reads %j", (stored, expected) => {
    expect(readSize(stored)).toEqual(expected);
  });

  it.each([
    ["300px", "%", "100%"],
    ["50%", "px", "50px"],
    ["1000px", "rem", "80rem"],
    ["auto", "px", "100px"],
  ] as const)("%s to %s gives %s", (stored, unit, expected) => {
    expect(changeUnit(stored, unit)).toBe(expected);
  });

  it.each([
    ["12", 0, 12],
    ["", 0, 0],
    ["x", 0, 0],
  ])("whole number of %j", (text, _unused, expected) => {
    expect(wholeNumber(text)).toBe(expected);
  });

  it.each([
    ["", 14, false, 14],
    ["abc", 800, false, 800],
    ["1.7", 1.5, true, 1.7],
    ["20", 14, false, 20],
  ])("number field %j (fallback %d)", (text, fallback, decimals, expected) => {
    expect(numberOr(text, fallback, decimals)).toBe(expected);
  });
});
