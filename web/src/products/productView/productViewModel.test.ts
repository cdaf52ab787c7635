import { describe, expect, it } from "vitest";
import {
  emptyStockMutationForm,
  isLowStock,
  signedQuantity,
  stockMutationPayload,
  stockTone,
  tileText,
} from "./productViewModel";

describe("stock figure", () => {
  it.each([
    [5, 5, true, "warning"],
    [6, 5, false, "success"],
    [0, 5, true, "danger"],
    [-2, null, false, "danger"],
    [3, null, false, "success"],
    [null, 2, true, "danger"],
  ] as const)("stock %s with minimal %s: low %s, tone %s", (stock, minimal, low, tone) => {
    expect(isLowStock(stock, minimal)).toBe(low);
    expect(stockTone(stock, minimal)).toBe(tone);
  });
});

describe("signedQuantity", () => {
  it.each([
    [4, "+4"],
    [-3, "-3"],
    [0, "0"],
  ])("%d reads %s", (quantity, text) => {
    expect(signedQuantity(quantity)).toBe(text);
  });
});

describe("tileText", () => {
  it.each([
    [{ count: 3 }, "3"],
    [{ count: 0, amount: 5 }, "0"],
    [{ amount: 1234.5 }, "1,234.50"],
    [{ amount: "7" }, "7.00"],
    [{ amount: null }, "—"],
    [undefined, "—"],
  ])("%j shows %s", (tile, text) => {
    expect(tileText(tile, "en-US")).toBe(text);
  });
});

describe("stockMutationPayload", () => {
  it.each([
    [
      "a negative quantity drops a typed cost",
      { quantity: "-2", unitCost: "4.5" },
      { quantity: -2, unitCost: null },
    ],
    [
      "a positive quantity keeps the cost",
      { quantity: "3", unitCost: "4,5" },
      { quantity: 3, unitCost: 4.5 },
    ],
    ["an empty cost is the average cost", { quantity: "3", unitCost: "" }, { quantity: 3, unitCost: null }],
    ["empty texts are null", { quantity: "1", description: " " }, { description: null, dateDelivery: null }],
  ])("%s", (_case, change, expected) => {
    expect(stockMutationPayload({ ...emptyStockMutationForm, ...change })).toMatchObject(expected);
  });
});
