import { describe, expect, it } from "vitest";
import { newDocumentLine, type DocumentLine } from "../../model/documentForm";
import { productRecordSchema, type ProductRecord } from "../../../shared/products/productSearch";
import {
  applyProductPatch,
  groupProductsOf,
  hasPricedProductLine,
  lineFigures,
  lineFromProduct,
  quickProductPatch,
  stockHint,
  type LineProductContext,
} from "./lineProducts";

const product = (fields: Record<string, unknown>): ProductRecord =>
  productRecordSchema.parse({ id: 7, name: "Desk lamp", ...fields });

const lamp = product({
  description: "LED lamp",
  articleCode: "LAMP",
  productNumber: "P-1",
  salePrice: "19.99",
  purchasePrice: "8.5",
  taxCodeId: 1,
  purchaseTaxCodeId: 2,
  ledgerAccountId: 8000,
  purchaseLedgerAccountId: 7000,
  unitId: 3,
  hsnCode: "9405",
});

const sale: LineProductContext = {
  isPurchase: false,
  isCredit: false,
  priceIncludesVat: false,
  activePriceList: null,
  taxCodes: [
    { id: "1", percentage: 21 },
    { id: "2", percentage: 9 },
  ],
};

const line = (fields: Partial<DocumentLine> = {}): DocumentLine => ({ ...newDocumentLine(0), ...fields });

describe("applying a product to a line", () => {
  it.each([
    ["sale side", sale, { priceUnit: "19.99", taxCodeId: "1", taxPercentage: 21, ledgerAccountId: "8000" }],
    [
      "purchase side",
      { ...sale, isPurchase: true },
      { priceUnit: "8.50", taxCodeId: "2", taxPercentage: 9, ledgerAccountId: "7000" },
    ],
    [
      "a price list's own price on a credit note",
      { ...sale, isCredit: true, activePriceList: { prices: { "7": 15 }, discount: 0, discountType: false } },
      { priceUnit: "-15.00" },
    ],
    [
      "a price list's discount",
      { ...sale, activePriceList: { prices: {}, discount: 10, discountType: false } },
      { priceUnit: "17.991", productBasePrice: "19.99" },
    ],
  ])("a new product overwrites the line's fields (%s)", (_name, context, expected) => {
    const patch = applyProductPatch(line({ description: "typed", priceUnit: "5.00" }), lamp, context);
    expect(patch).toMatchObject({
      productId: "7",
      description: "LED lamp",
      unitId: "3",
      hsnCode: "9405",
      ...expected,
    });
  });

  it.each([
    ["12.5", "12.50"],
    ["12.34567", "12.3457"],
    [null, "0.00"],
  ])("a product priced %j gives the price %s", (price, expected) => {
    expect(applyProductPatch(line(), product({ salePrice: price }), sale).priceUnit).toBe(expected);
  });

  it("the same product again keeps a typed description and price, and fills what is empty", () => {
    const held = line({
      productId: "7",
      description: "My text",
      priceUnit: "25.00",
      taxCodeId: null,
      hsnCode: null,
    });
    expect(applyProductPatch(held, lamp, sale)).toEqual({
      productId: "7",
      productBasePrice: "19.99",
      taxCodeId: "1",
      taxPercentage: 21,
      unitId: "3",
      ledgerAccountId: "8000",
      hsnCode: "9405",
      amountTotal: "25.00",
    });
    expect(applyProductPatch({ ...held, priceUnit: "0.00" }, lamp, sale).priceUnit).toBe("19.99");
  });

  it("recomputes the line's net with the quantity and the price mode", () => {
    expect(applyProductPatch(line({ quantity: "3", discount: "10" }), lamp, sale).amountTotal).toBe("53.97");
    expect(
      applyProductPatch(line({ quantity: "1" }), lamp, { ...sale, priceIncludesVat: true }).amountTotal,
    ).toBe("16.52");
  });

  it("builds further chosen products as lines of quantity 1, a missing tax code at rate 0", () => {
    expect(lineFromProduct(product({ salePrice: "2", taxCodeId: 99 }), sale)).toMatchObject({
      productId: "7",
      description: "Desk lamp",
      priceUnit: "2.00",
      taxCodeId: "99",
      taxPercentage: 0,
      quantity: "1",
      amountTotal: "2.00",
    });
  });
});

describe("a quick product", () => {
  const made = product({ name: "Widget", salePrice: "4.00", taxCodeId: 2, unitId: 1, articleCode: "W" });
  it.each([
    [
      "an empty line",
      line({ priceUnit: "" }),
      { description: "Widget", priceUnit: "4.00", unitId: "1", taxCodeId: "2", productBasePrice: "4.00" },
    ],
    [
      "a line with its own text, price, unit and tax code",
      line({ description: "Mine", priceUnit: "9.00", unitId: "3", taxCodeId: "1" }),
      { description: undefined, priceUnit: undefined, unitId: undefined, taxCodeId: undefined },
    ],
  ])("fills only what %s lacks", (_name, target, expected) => {
    const patch = quickProductPatch(target, made, sale);
    expect(patch).toMatchObject({ productId: "7", articleCode: "W" });
    for (const [field, value] of Object.entries(expected)) {
      expect(patch[field as keyof DocumentLine]).toBe(value);
    }
  });

  it("keeps the line's price as base price when the product has none", () => {
    expect(
      quickProductPatch(line({ priceUnit: "3.00" }), product({ salePrice: null }), sale).productBasePrice,
    ).toBe("3.00");
  });
});

describe("line figures and hints", () => {
  it.each([
    [{ isStockItem: true, stockQuantity: 3, stockMinimalQuantity: 1 }, "4", "exceeds"],
    [{ isStockItem: true, stockQuantity: 3, stockMinimalQuantity: 2 }, "2", "belowMinimum"],
    [{ isStockItem: true, stockQuantity: 3, stockMinimalQuantity: 1 }, "2", null],
    [{ isStockItem: true, stockQuantity: null, stockMinimalQuantity: 1 }, "9", null],
    [{ isStockItem: false, stockQuantity: 1, stockMinimalQuantity: null }, "9", null],
  ])("stock %j with quantity %s warns %s", (stock, quantity, expected) => {
    expect(stockHint(stock, quantity)).toBe(expected);
  });

  it.each([
    ["2", "5.00", "6.00", true, -2],
    ["2", "5.00", "4.00", false, 2],
    ["2", "5.00", null, false, 10],
  ])(
    "quantity %s at %s with cost %j is below cost: %s",
    (quantity, priceUnit, purchasePrice, below, profit) => {
      const figures = lineFigures(line({ quantity, priceUnit, purchasePrice }), false);
      expect([figures.belowCost, figures.profit]).toEqual([below, profit]);
    },
  );

  it.each([
    [[line({ priceUnit: "" }), line({ priceUnit: "abc" }), line({ lineType: 3, priceUnit: "50" })], false],
    [[line({ priceUnit: "0.00" }), line({ priceUnit: "-1" })], true],
  ])("priced product lines in %j: %s", (lines, expected) => {
    expect(hasPricedProductLine(lines)).toBe(expected);
  });

  it("hands group components to the editor with their quantities and ids as texts", () => {
    expect(groupProductsOf([product({ id: 3, quantityDefault: "5", taxCodeId: 2, unitId: null })])).toEqual([
      expect.objectContaining({ productId: "3", quantityDefault: "5", taxCodeId: "2", unitId: null }),
    ]);
  });
});
