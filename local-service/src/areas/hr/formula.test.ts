import { describe, expect, it } from "vitest";
import { evaluateFormula, FormulaError, parseFormula } from "./formula.js";

const values = { base: 3000, baseSalary: 3500, weeklyHours: 40, daysCovered: 15, daysInPeriod: 30 };

describe("payroll formulas", () => {
  it.each([
    ["min(base * 0.08, 200)", 200],
    ["max(base * 0.01, 10)", 30],
    ["base * daysCovered / daysInPeriod", 1500],
    ["round(baseSalary / 3, 2)", 1166.67],
    ["round(2.5)", 3],
    ["abs(-weeklyHours) + -2 * (1 + 1)", 36],
    ["  .5 * 4 ", 2],
  ])("%s gives %d", (formula, expected) => {
    expect(evaluateFormula(formula, values)).toBeCloseTo(expected, 6);
  });

  it.each([
    ["", "Enter a formula."],
    ["salary * 2", 'Unknown name "salary" in the formula.'],
    ["base * (2", 'Expected ")" in the formula.'],
    ["base ** 2", 'Unexpected "*" in the formula.'],
    ["process.exit(1)", 'The formula cannot use ".".'],
    ["base; 1", 'The formula cannot use ";".'],
    ["abs(1, 2)", "abs is given the wrong number of values."],
    ["base 2", 'Unexpected "2" in the formula.'],
  ])("refuses %j with %j", (formula, message) => {
    expect(() => parseFormula(formula)).toThrow(new FormulaError(message));
  });

  it("refuses a division by zero when it is evaluated, not when it is read", () => {
    expect(() => parseFormula("base / (daysCovered - 15)")).not.toThrow();
    expect(() => evaluateFormula("base / (daysCovered - 15)", values)).toThrow(FormulaError);
  });
});
