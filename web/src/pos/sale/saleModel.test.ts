import { describe, expect, it } from "vitest";
import type { CartLine } from "../arithmetic/cartLine";
import type { Pricing } from "../arithmetic/lineAmounts";
import type { TillProduct } from "../protocol/tillSchemas";
import { parseInStoreBarcode } from "../weighing/inStoreBarcodes";
import {
  addCountedProduct,
  editEntry,
  labelLine,
  readDiscount,
  readPrice,
  tileCount,
  typedQuantity,
  visibleProducts,
} from "./saleModel";

const pricing: Pricing = { priceIncludesTax: true, lineDiscountScope: "perUnit" };
const product = (fields: Partial<TillProduct>): TillProduct => ({
  id: 1,
  name: "Sourdough loaf",
  productNumber: "P-1",
  ean: "4000000000017",
  articleCode: null,
  taxPercentage: "7",
  salePrice: 4.2,
  categoryId: 1,
  ...fields,
});

describe("number pad", () => {
  it.each([
    [null, "5", false, "5"],
    ["0", "7", false, "7"],
    ["12", "delete", false, "1"],
    ["", "delete", false, ""],
    ["", ".", true, "0."],
    ["4.5", ".", true, "4.5"],
    ["4", ".", false, "4"],
    ["4", ".", true, "4."],
    ["4.", "5", true, "4.5"],
  ])("entry %j, key %j (decimals %s) gives %j", (entry, key, decimals, expected) => {
    expect(editEntry(entry, key, decimals)).toBe(expected);
  });

  it.each([
    ["3", 3],
    ["0", null],
    ["", null],
    ["2.5", null],
  ])("quantity %j reads %j", (entry, expected) => {
    expect(typedQuantity(entry)).toBe(expected);
  });

  it.each([
    ["4.50", 4.5],
    ["4,5", 4.5],
    ["0", 0],
    ["1.234567", 1.2346],
    ["", null],
    ["-1", null],
    ["abc", null],
  ])("price %j reads %j", (text, expected) => {
    expect(readPrice(text)).toBe(expected);
  });
});

describe("discount validation", () => {
  it.each([
    ["10", 20, false, { percent: 10 }],
    ["", 20, false, { percent: 0 }],
    ["7,5", 20, false, { percent: 7.5 }],
    ["12.345", 20, false, { percent: 12.35 }],
    ["15", 10, true, { percent: 15 }],
    ["15", 10, false, { error: "The most this register may give is 10%." }],
    ["abc", 10, true, { error: "Enter a percentage, like 10." }],
    ["-1", 10, true, { error: "Enter a percentage, like 10." }],
    ["101", 100, true, { error: "Enter a percentage, like 10." }],
  ])("%j with a largest discount of %s (approver %s)", (text, max, approver, expected) => {
    expect(readDiscount(text, max, approver)).toEqual(expected);
  });
});

describe("product tiles", () => {
  const catalog = [
    product({ id: 1, name: "Sourdough loaf", categoryId: 1 }),
    product({ id: 2, name: "Apples", ean: "2000000000015", categoryId: 2 }),
    product({ id: 3, name: "Rye bread", articleCode: "RYE-7", categoryId: 1 }),
  ];
  it.each([
    ["", false, null, [1, 2, 3]],
    ["", false, 1, [1, 3]],
    ["rye", false, null, [3]],
    ["RYE-7", false, 2, [3]],
    ["20000", false, null, [2]],
    ["rye", true, 2, [2]],
    ["nothing", false, null, []],
  ])("search %j, scan mode %s, tab %s", (search, scan, tab, ids) => {
    expect(visibleProducts(catalog, search, scan, tab).map((entry) => entry.id)).toEqual(ids);
  });

  it.each<[string, number[], "kg" | undefined, string]>([
    ["one weighing", [0.125], "kg", "0.125 kg"],
    ["two weighings", [0.1, 0.2], "kg", "0.300 kg"],
    ["counted pieces", [1, 2], undefined, "3"],
  ])("a tile's count after %s", (_case, quantities, unit, shown) => {
    const lines = quantities.map(
      (quantity) => ({ ...addCountedProduct([], product({}), null).lines[0], quantity }) as CartLine,
    );
    expect(tileCount(lines, product({ weightUnit: unit, unitSymbol: unit }))).toBe(shown);
    expect(tileCount(lines, product({ id: 9, weightUnit: unit }))).toBeNull();
  });

  it("shows at most 60 tiles", () => {
    const many = Array.from({ length: 75 }, (_, index) => product({ id: index }));
    expect(visibleProducts(many, "", false, null)).toHaveLength(60);
  });
});

describe("adding products", () => {
  it("a counted product tapped twice makes one line of 2", () => {
    const first = addCountedProduct([], product({}), null);
    const second = addCountedProduct(first.lines, product({}), null);
    expect(second.lines).toHaveLength(1);
    expect(second.lines[0]?.quantity).toBe(2);
  });

  it("a label line of the product is not counted up; the sale's discount joins a new line", () => {
    const [first] = addCountedProduct([], product({}), null).lines;
    const label = { ...first, fromLabel: true } as CartLine;
    const next = addCountedProduct([label], product({}), { percent: 5, approval: "ap-1" });
    expect(next.lines).toHaveLength(2);
    expect(next.lines[1]).toMatchObject({
      quantity: 1,
      saleDiscountPercent: 5,
      saleDiscountApproval: "ap-1",
    });
    expect(next.selected).toBe(1);
  });
});

describe("labels", () => {
  const rules = { weightPrefixes: ["21"], pricePrefixes: ["23"], upcPriceCheckDigit: true };
  const byCode = (...products: TillProduct[]) =>
    new Map(
      products.flatMap((entry) =>
        [entry.ean, entry.articleCode].flatMap((code) =>
          code ? [[code.toLowerCase(), entry] as const] : [],
        ),
      ),
    );
  const read = (code: string) => {
    const reading = parseInStoreBarcode(code, rules);
    if (!reading) throw new Error(`${code} is no label`);
    return reading;
  };

  it("a price label 23…00347 on a counted product adds one piece at 3.47", () => {
    const code = "2312345003478";
    const cheese = product({ id: 9, name: "Cheese", ean: "2312345000002" });
    expect(labelLine(code, read(code), byCode(cheese), pricing)).toEqual({
      line: expect.objectContaining({
        productId: 9,
        quantity: 1,
        unitPrice: 3.47,
        ean: code,
        fromLabel: true,
      }),
    });
  });

  it("a weight label takes the weight in the product's own unit", () => {
    const code = "2112345012506";
    const apples = product({
      id: 2,
      name: "Apples",
      ean: "2112345000008",
      weightUnit: "kg",
      unitSymbol: "kg",
    });
    expect(labelLine(code, read(code), byCode(apples), pricing)).toEqual({
      line: expect.objectContaining({ quantity: 1.25, weighed: true, fromLabel: true }),
    });
  });

  it.each([
    [
      "no product",
      "2312345003478",
      [],
      "No product goes with label 2312345003478. Give the product the barcode 2312345000002, or the item code 12345.",
    ],
    [
      "zero",
      "2312345000002",
      [product({ name: "Cheese", ean: "2312345000002" })],
      "Label 2312345000002 reads zero. Weigh Cheese again.",
    ],
    [
      "weight on a counted product",
      "2112345012506",
      [product({ name: "Cheese", ean: "2112345000008" })],
      "Cheese is counted, not weighed, but its label carries a weight. Give it a weight unit, or scan its own barcode.",
    ],
    [
      "price on a weighed product without a price",
      "2312345003478",
      [product({ name: "Ham", ean: "2312345000002", weightUnit: "kg", unitSymbol: "kg", salePrice: 0 })],
      "Ham has no price per kg, so a price label cannot be turned into a weight.",
    ],
  ])("%s", (_name, code, products, error) => {
    expect(labelLine(code, read(code), byCode(...products), pricing)).toEqual({ error });
  });
});
