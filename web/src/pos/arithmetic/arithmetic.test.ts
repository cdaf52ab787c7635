import { describe, expect, it } from "vitest";
import type { TillProduct } from "../protocol/tillSchemas";
import { changeDue, refundCashPart, roundCash, type CashRounding } from "./cash";
import { cartLineFromProduct, returnLineFromOrderLine, type CartLine } from "./cartLine";
import { basePrices, catalogForCustomer, pricesForCustomer, repriceForCustomer } from "./customerPrices";
import { combineDiscounts, effectiveLineDiscount } from "./discounts";
import { posCartTotals, posLineAmounts, returnLineAmounts, returnTotals, type Pricing } from "./lineAmounts";
import { convertWeight, formatQuantity, weightForLabelPrice } from "./weights";

const inclusive: Pricing = { priceIncludesTax: true, lineDiscountScope: "perUnit" };
const exclusive: Pricing = { priceIncludesTax: false, lineDiscountScope: "perUnit" };

const line = (fields: Partial<CartLine> = {}): CartLine => ({
  productId: 1,
  name: "Sourdough loaf",
  ean: null,
  taxCodeId: 2,
  taxPercentage: 7,
  unitPrice: 4.2,
  quantity: 1,
  discountPercent: 0,
  ...fields,
});

describe("discounts", () => {
  it.each([
    [10, 10, 19],
    [12.5, 5, 16.875],
    [7.333, 0, 7.33],
    [0, 0, 0],
    [100, 10, 100],
    [33.33, 33.33, 55.5511],
  ])("line %d %% and sale %d %% combine to %d %%", (linePercent, salePercent, combined) => {
    expect(combineDiscounts(linePercent, salePercent)).toBe(combined);
  });

  it("keeps a return line's own discount whatever the sale discount", () => {
    expect(effectiveLineDiscount(line({ discountPercent: 10, saleDiscountPercent: 10 }))).toBe(19);
    expect(
      effectiveLineDiscount(line({ discountPercent: 10, saleDiscountPercent: 10, returnOfLineId: 5 })),
    ).toBe(10);
  });
});

describe("line amounts and totals", () => {
  it.each([
    [
      "19 % tax, 10 % + 10 % off, net prices",
      line({ taxPercentage: 19, unitPrice: 10, quantity: 3, discountPercent: 10, saleDiscountPercent: 10 }),
      exclusive,
      { net: 24.3, tax: 4.62, gross: 28.92 },
    ],
    [
      "the same at gross prices",
      line({ taxPercentage: 19, unitPrice: 11.9, quantity: 3, discountPercent: 10, saleDiscountPercent: 10 }),
      inclusive,
      { net: 24.3, tax: 4.62, gross: 28.92 },
    ],
    [
      "2 loaves at 4.20 with 7 % in the price",
      line({ quantity: 2 }),
      inclusive,
      { net: 7.85, tax: 0.55, gross: 8.4 },
    ],
    [
      "0.579 kg at 5.99",
      line({ unitPrice: 5.99, quantity: 0.579 }),
      exclusive,
      { net: 3.47, tax: 0.24, gross: 3.71 },
    ],
  ])("%s", (_case, cartLine, pricing, amounts) => {
    expect(posLineAmounts(cartLine, pricing)).toEqual(amounts);
  });

  it("sums a sale and negates a return", () => {
    const lines = [line({ quantity: 2 }), line({ taxPercentage: 19, unitPrice: 0.79, quantity: 3 })];
    expect(posCartTotals(lines, inclusive)).toEqual({ net: 9.84, tax: 0.93, gross: 10.77 });
    expect(posCartTotals([], inclusive)).toEqual({ net: 0, tax: 0, gross: 0 });
    expect(returnLineAmounts(line({ quantity: 2 }), inclusive)).toEqual({
      net: -7.85,
      tax: -0.55,
      gross: -8.4,
    });
    expect(returnTotals([line({ quantity: -2 })], inclusive)).toEqual({
      net: -7.85,
      tax: -0.55,
      gross: -8.4,
    });
  });
});

describe("cash", () => {
  const step = (increment: number | null, mode: CashRounding["mode"] = "nearest"): CashRounding => ({
    increment,
    mode,
  });

  it.each([
    [10.02, step(0.05), 10],
    [10.03, step(0.05), 10.05],
    [10.06, step(0.05), 10.05],
    [10.08, step(0.05), 10.1],
    [10.07, step(0.05, "down"), 10.05],
    [-10.07, step(0.05, "down"), -10.1],
    [-10.03, step(0.05), -10.05],
    [10.05, step(0.1), 10.1],
    [12.49, step(0.5), 12.5],
    [12.74, step(1), 13],
    [12.5, step(5), 15],
    [0.02, step(0.05), 0],
    [10.005, step(null), 10.01],
  ])("roundCash(%d, %o) is %d", (amount, rounding, expected) => {
    expect(roundCash(amount, rounding)).toBe(expected);
  });

  it.each([
    [12.3, 20, 7.7],
    [12.3, 12.3, 0],
    [12.3, 10, null],
  ])("changeDue(%d, %d) is %o", (due, tendered, change) => {
    expect(changeDue(due, tendered)).toBe(change);
  });

  it.each([
    ["cash", step(0.05, "down"), { amount: -10.1, cashRounding: -0.03 }],
    ["cash", step(0.05), { amount: -10.05, cashRounding: 0.02 }],
    ["cash", step(null), { amount: -10.07, cashRounding: 0 }],
    ["creditcard", step(0.05, "down"), { amount: -10.07, cashRounding: 0 }],
  ])("a refund of -10.07 by %s with %o pays %o", (method, rounding, expected) => {
    expect(refundCashPart(-10.07, method, rounding)).toEqual(expected);
  });
});

describe("cart lines", () => {
  const product = (fields: Partial<TillProduct>): TillProduct => ({ id: 9, ...fields });

  it.each([
    [
      product({ name: "Apples", ean: "400", taxPercentage: "7", salePrice: 2.99, weightUnit: "kg" }),
      { name: "Apples", ean: "400", taxPercentage: 7, unitPrice: 2.99, weighed: true, unit: "kg" },
    ],
    [
      product({
        productNumber: "P-9",
        articleCode: "A9",
        taxPercentage: "x",
        weightUnit: "g",
        unitSymbol: "100 g",
      }),
      { name: "P-9", ean: "A9", taxPercentage: 0, unitPrice: 0, weighed: true, unit: "100 g" },
    ],
    [product({}), { name: "—", ean: null, taxPercentage: 0, unitPrice: 0 }],
  ])("%o makes a line %o", (source, expected) => {
    const made = cartLineFromProduct(source);
    expect(made).toMatchObject({ productId: 9, quantity: 1, discountPercent: 0, ...expected });
    if (!source.weightUnit) expect(made).not.toHaveProperty("weighed");
  });

  it("returns part of a sold line at its price and discount", () => {
    const sold = {
      id: 31,
      productId: 4,
      name: "Olives",
      ean: null,
      quantity: 0.5,
      unitPrice: 5.99,
      discountPercent: 19,
      taxCodeId: 2,
      taxPercentage: 7,
      netAmount: 0,
      taxAmount: 0,
      grossAmount: 0,
      unit: "kg",
    };
    expect(returnLineFromOrderLine(sold, 0.25)).toEqual({
      productId: 4,
      name: "Olives",
      ean: null,
      taxCodeId: 2,
      taxPercentage: 7,
      unitPrice: 5.99,
      quantity: 0.25,
      discountPercent: 19,
      unit: "kg",
      weighed: true,
      returnOfLineId: 31,
    });
  });
});

describe("customer prices", () => {
  const catalog: TillProduct[] = [
    { id: 1, salePrice: 4.2 },
    { id: 2, salePrice: null },
    { id: 3, salePrice: 1.45 },
  ];
  const trade = { priceListId: 7, priceListName: "Trade", prices: { "1": 3.6 } };
  const none = { priceListId: null, priceListName: null, prices: { "1": 1 } };

  it("overlays a price list on the base prices and the catalogue; no list changes nothing", () => {
    const base = basePrices(catalog);
    expect(base).toEqual({ "1": 4.2, "2": 0, "3": 1.45 });
    expect(pricesForCustomer(base, trade)).toEqual({ "1": 3.6, "2": 0, "3": 1.45 });
    expect(pricesForCustomer(base, none)).toBe(base);
    expect(catalogForCustomer(catalog, trade).map((product) => product.salePrice)).toEqual([3.6, null, 1.45]);
    expect(catalogForCustomer(catalog, none)).toBe(catalog);
  });

  it.each([
    ["at the old list price", line({ unitPrice: 4.2 }), 3.6],
    ["priced by a manager", line({ unitPrice: 4.2, originalUnitPrice: 5 }), 4.2],
    ["from a label", line({ unitPrice: 4.2, fromLabel: true }), 4.2],
    ["a return line", line({ unitPrice: 4.2, returnOfLineId: 3 }), 4.2],
    ["priced otherwise", line({ unitPrice: 4 }), 4],
  ])("a line %s ends at %d", (_case, cartLine, price) => {
    const base = basePrices(catalog);
    expect(repriceForCustomer([cartLine], base, pricesForCustomer(base, trade))[0]?.unitPrice).toBe(price);
  });

  it("returns the same list when nothing moved", () => {
    const lines = [line({ productId: 3, unitPrice: 1.45 })];
    const base = basePrices(catalog);
    expect(repriceForCustomer(lines, base, pricesForCustomer(base, trade))).toBe(lines);
  });
});

describe("weights", () => {
  it.each([
    [500, "g", "kg", 0.5],
    [1, "lb", "kg", 0.454],
    [16, "oz", "lb", 1],
    [2.5, "kg", "kg", 2.5],
  ] as const)("%d %s is %d %s", (value, from, to, expected) => {
    expect(convertWeight(value, from, to)).toBe(expected);
  });

  it.each([
    [0.5, "kg", "0.500 kg"],
    [1.2345, "lb", "1.234 lb"],
    [2, null, "2"],
  ])("formats %d %s as %s", (quantity, unit, text) => {
    expect(formatQuantity(quantity, unit)).toBe(text);
  });

  it.each([
    ["3.47 at 5.99 gross", 3.47, line({ unitPrice: 5.99 }), inclusive, 0.5793],
    ["3.47 at 5.99 net", 3.47, line({ unitPrice: 5.99 }), exclusive, 0.5793],
    [
      "no weight fits within 500 steps",
      15,
      line({ unitPrice: 1_000_000, taxPercentage: 0 }),
      inclusive,
      0.00002,
    ],
    ["a free product", 3.47, line({ unitPrice: 0 }), inclusive, null],
    ["a label of nothing", 0, line({ unitPrice: 5.99 }), inclusive, null],
  ])("a label of %s", (_case, amount, cartLine, pricing, weight) => {
    const found = weightForLabelPrice(amount, cartLine, pricing);
    expect(found).toBe(weight);
    if (weight !== null && _case.startsWith("3.47")) {
      const amounts = posLineAmounts({ ...cartLine, quantity: weight }, pricing);
      expect(pricing.priceIncludesTax ? amounts.gross : amounts.net).toBe(3.47);
    }
  });
});
