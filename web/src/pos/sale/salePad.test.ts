import { describe, expect, it } from "vitest";
import type { CartLine } from "../arithmetic/cartLine";
import { padModeRefusal, padStatus } from "./salePad";

const rules = { isReturn: false, maxDiscount: 10, allowPriceOverride: true, hasApprover: true };

describe("the number pad's modes", () => {
  it.each([
    ["discount", {}, null],
    ["discount", { maxDiscount: 0 }, /^This register gives no discounts\./],
    ["discount", { isReturn: true }, /^A return gives back what was charged; it takes no discount\.$/],
    ["price", {}, null],
    ["price", { isReturn: true }, /its price cannot be changed\.$/],
    ["price", { allowPriceOverride: false }, /^Prices cannot be changed on this register\./],
    ["price", { hasApprover: false }, /^Nobody on this register may approve a price change\./],
    ["qty", { isReturn: true, maxDiscount: 0, allowPriceOverride: false, hasApprover: false }, null],
  ] as const)("%s with %o", (mode, change, refusal) => {
    const answer = padModeRefusal(mode, { ...rules, ...change });
    if (refusal === null) expect(answer).toBeNull();
    else expect(answer).toMatch(refusal);
  });
});

describe("the number pad's line", () => {
  const line = {
    productId: 1,
    name: "Gouda",
    ean: null,
    taxCodeId: 1,
    taxPercentage: 7,
    unitPrice: 12.9,
    quantity: 0.346,
    discountPercent: 5,
    weighed: true,
    unit: "kg",
  } as CartLine;
  const money = (value: number) => `€${value.toFixed(2)}`;
  it.each([
    [null, "qty", null, "Add a product, then type its quantity here."],
    [line, "qty", "", "Qty · Gouda · 0"],
    [line, "qty", "2", "Qty · Gouda · 2"],
    [line, "discount", null, "% Disc. · Gouda · −5%"],
    [line, "price", null, "Price · Gouda · €12.90"],
  ] as const)("%#: %s in %s typing %s", (selected, mode, entry, shown) => {
    expect(padStatus(selected, mode, entry, money)).toBe(shown);
  });
});
