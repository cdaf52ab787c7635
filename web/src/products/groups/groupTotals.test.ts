import { describe, expect, it } from "vitest";
import { subtotalCell } from "./groupCells";
import { groupColumnDefaults, groupColumnsOver } from "./groupColumns";
import { productGroupTotals, type GroupLineAmounts } from "./groupTotals";

const taxCodes = [
  { id: 21, percentage: "21" },
  { id: "low", percentage: 9 },
  { id: "bad", percentage: "n/a" },
];
const line = (patch: Partial<GroupLineAmounts>): GroupLineAmounts => ({
  quantity: 3,
  salePrice: 10,
  discount: 0,
  discountType: false,
  ...patch,
});

describe("productGroupTotals", () => {
  it.each([
    ["fixed 5 per unit", line({ discount: 5, discountType: true }), 15, 0],
    ["fixed 50 never goes negative", line({ discount: 50, discountType: true }), 0, 0],
    ["10 % with a 21 % code", line({ discount: 10, taxCodeId: 21 }), 27, 5.67],
    ["a code id given as text", line({ taxCodeId: "21" }), 30, 6.3],
    ["a code not in the list has rate 0", line({ taxCodeId: 99 }), 30, 0],
    ["a code without a number has rate 0", line({ taxCodeId: "bad" }), 30, 0],
    ["a percentage over 100 gives 0", line({ discount: 150 }), 0, 0],
    ["a text line", line({ quantity: 0, salePrice: 0 }), 0, 0],
  ])("%s", (_name, given, total, tax) => {
    const totals = productGroupTotals([given], taxCodes);
    expect(totals.lines[0]?.total).toBeCloseTo(total, 10);
    expect(totals.lines[0]?.tax).toBeCloseTo(tax, 10);
  });

  it("sums the lines, the purchase price and the margin", () => {
    const totals = productGroupTotals(
      [
        line({ discount: 10, taxCodeId: 21, purchasePrice: 4 }),
        line({ quantity: 2, salePrice: 5, taxCodeId: "low", purchasePrice: null }),
      ],
      taxCodes,
    );
    expect(totals.amountSubtotal).toBeCloseTo(37, 10);
    expect(totals.amountTax).toBeCloseTo(6.57, 10);
    expect(totals.amountIncludingTax).toBeCloseTo(43.57, 10);
    expect(totals.purchasePrice).toBe(12);
    expect(totals.profit).toBeCloseTo(25, 10);
    expect(totals.marginPercent).toBeCloseTo((25 / 37) * 100, 10);
  });

  it("gives a margin of 0 for a subtotal of 0", () => {
    const totals = productGroupTotals([line({ salePrice: 0, purchasePrice: 2 })], taxCodes);
    expect(totals.marginPercent).toBe(0);
    expect(totals.marginPercent.toFixed(2)).toBe("0.00");
  });
});

describe("groupColumnsOver", () => {
  it.each([
    ["nothing stored", null, {}],
    [
      "a stored key wins",
      { showArticleCode: true, showDiscount: false },
      { showArticleCode: true, showDiscount: false },
    ],
    ["a non-flag keeps the default", { showQuantity: "no" }, {}],
    ["unknown keys are dropped", { showEverything: true }, {}],
  ])("%s", (_name, stored, changed) => {
    expect(groupColumnsOver(stored)).toEqual({ ...groupColumnDefaults, ...changed });
  });
});

describe("subtotalCell", () => {
  it.each([
    [null, "—"],
    ["", "—"],
    ["abc", "—"],
    ["15", "15.00"],
    [27.456, "27.46"],
  ])("%j shows %j", (value, shown) => {
    expect(subtotalCell(value)).toBe(shown);
  });
});
