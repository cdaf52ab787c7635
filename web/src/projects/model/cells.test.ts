import { describe, expect, it } from "vitest";
import { amountCell, budgetHoursText, hoursText } from "./cells";

describe("amountCell", () => {
  it.each([
    ["0", "—"],
    [0, "—"],
    ["12.5", "12.50"],
    [1234.5, "1,234.50"],
    [null, "—"],
    ["", "—"],
    ["n/a", "—"],
    ["12abc", "—"],
  ])("%j shows %j", (value, shown) => {
    expect(amountCell(value)).toBe(shown);
  });
});

describe("hours tiles", () => {
  it.each([
    [0, "—"],
    [null, "—"],
    [-3, "—"],
    [400, hoursText(400)],
  ])("budget hours %j show %j", (value, shown) => {
    expect(budgetHoursText(value)).toBe(shown);
  });

  it("writes one decimal and the unit", () => {
    expect(hoursText(12)).toMatch(/^12[.,]0 h$/);
  });
});
