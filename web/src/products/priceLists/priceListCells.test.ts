import { describe, expect, it } from "vitest";
import { dateRangeCell, discountCell, gridPageCount, priceToSave, ruleDiscount } from "./priceListCells";

describe("price list cells", () => {
  it.each([
    [null, false, "—"],
    ["0", false, "—"],
    [0, true, "—"],
    ["", false, "—"],
    ["12.5", false, "12.50%"],
    ["5", true, "5.00 (fixed)"],
  ])("discount %j (fixed %j) shows %j", (discount, fixed, shown) => {
    expect(discountCell(discount, fixed)).toBe(shown);
  });

  it.each([
    [null, null, "∞ – ∞"],
    ["2026-01-01", null, "2026-01-01 – ∞"],
    [null, "2026-06-30", "∞ – 2026-06-30"],
  ])("dates %j to %j show %j", (start, end, shown) => {
    expect(dateRangeCell(start, end)).toBe(shown);
  });
});

describe("price grid", () => {
  it.each([
    [45, 20, 3],
    [0, 20, 1],
    [40, 20, 2],
    [41, null, 3],
    [10, 0, 1],
  ])("%j products at %j a page make %j pages", (total, size, pages) => {
    expect(gridPageCount(total, size)).toBe(pages);
  });

  it.each([
    [undefined, 12.5, null],
    ["12.5", 12.5, null],
    ["12.50", 12.5, null],
    ["13", 12.5, 13],
    ["0", 12.5, 0],
    ["", 12.5, null],
    ["abc", 12.5, null],
  ])("typed %j over stored %j saves %j", (text, stored, saved) => {
    expect(priceToSave(text, stored)).toBe(saved);
  });

  it.each([
    ["", 0],
    ["x", 0],
    ["7.5", 7.5],
  ])("a rule discount typed %j is sent as %j", (text, sent) => {
    expect(ruleDiscount(text)).toBe(sent);
  });
});
