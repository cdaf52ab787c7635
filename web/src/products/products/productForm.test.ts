import { describe, expect, it } from "vitest";
import {
  duplicateForm,
  emptyProductForm,
  listNumberCell,
  productFormToPayload,
  productToForm,
  stagedFailedNames,
  unitCell,
} from "./productForm";

describe("productToForm", () => {
  it.each([
    ["null text", { articleCode: null }, "articleCode", ""],
    ["a number", { salePrice: 19.5 }, "salePrice", "19.5"],
    ["a zero", { stockQuantity: 0 }, "stockQuantity", "0"],
    ["missing decimals", {}, "salePriceDecimals", "2"],
    ["null decimals", { purchasePriceDecimals: null }, "purchasePriceDecimals", "2"],
    ["stored decimals", { salePriceDecimals: 4 }, "salePriceDecimals", "4"],
  ] as const)("%s", (_case, product, field, expected) => {
    expect(productToForm(product)[field]).toBe(expected);
  });

  it.each([
    ["isSaleIndividual", {}, true],
    ["isShippingTaxable", {}, true],
    ["isSaleIndividual", { isSaleIndividual: false }, false],
    ["isInactive", {}, false],
    ["isStockItem", { isStockItem: null }, false],
  ] as const)("flag %s of %j is %s", (field, product, expected) => {
    expect(productToForm(product)[field]).toBe(expected);
  });

  it("takes a non-array of document types as none", () => {
    expect(productToForm({ stockDocumentTypes: "invoice" }).stockDocumentTypes).toEqual([]);
    expect(productToForm({ stockDocumentTypes: ["invoice", 3] }).stockDocumentTypes).toEqual(["invoice"]);
  });

  it("gives an empty form the same defaults as an empty product", () => {
    expect(productToForm({})).toEqual(emptyProductForm());
  });
});

describe("productFormToPayload", () => {
  const payloadOf = (change: Partial<ReturnType<typeof emptyProductForm>>) =>
    productFormToPayload({ ...emptyProductForm(), ...change });

  it.each([
    ["an empty price", { salePrice: "" }, "salePrice", null],
    ["a typed 0", { salePrice: "0" }, "salePrice", 0],
    ["a comma decimal", { purchasePrice: "4,25" }, "purchasePrice", 4.25],
    ["an unreadable quantity", { stockQuantity: "lots" }, "stockQuantity", null],
    ["decimals as an integer", { salePriceDecimals: "3" }, "salePriceDecimals", 3],
    ["an empty text", { brand: "  " }, "brand", null],
    ["a kept text", { brand: "Acme" }, "brand", "Acme"],
    ["an empty product number", { productNumber: "" }, "productNumber", null],
    ["an HSN code", { hsnCode: "9405" }, "hsnCode", "9405"],
  ] as const)("sends %s as expected", (_case, change, field, expected) => {
    expect(payloadOf(change)[field]).toBe(expected);
  });

  it("sends flags and document types as they are", () => {
    const payload = payloadOf({
      isStockItem: true,
      isSaleIndividual: false,
      stockDocumentTypes: ["invoice"],
    });
    expect(payload).toMatchObject({
      isStockItem: true,
      isSaleIndividual: false,
      stockDocumentTypes: ["invoice"],
    });
  });

  it("round-trips a stored product", () => {
    const product = {
      name: "Lamp",
      salePrice: 19.99,
      salePriceDecimals: 3,
      isStockItem: true,
      stockQuantity: 4,
    };
    expect(productFormToPayload(productToForm(product))).toMatchObject(product);
  });
});

describe("duplicateForm", () => {
  it("clears number, serial number, EAN and stock and keeps the rest", () => {
    const form = duplicateForm({
      name: "Lamp",
      productNumber: "P-1",
      serialNumber: "S-9",
      ean: "871",
      stockQuantity: 12,
      salePrice: 5,
      manuallyAccountNumber: true,
    });
    expect(form).toMatchObject({
      name: "Lamp",
      productNumber: "",
      serialNumber: "",
      ean: "",
      stockQuantity: "",
    });
    expect(form.salePrice).toBe("5");
  });
});

describe("list cells", () => {
  it.each([
    [19.5, 3, "19.500"],
    ["19.5", 2, "19.50"],
    [null, 2, "—"],
    ["", 2, "—"],
    ["abc", 2, "—"],
    [12, 0, "12"],
    [7, undefined, "7.00"],
  ] as const)("%j with %s decimals shows %s", (value, decimals, expected) => {
    expect(listNumberCell(value, decimals)).toBe(expected);
  });

  it.each([
    ["Pieces", 1, "Pieces"],
    ["Pieces", 12, "12× Pieces"],
    ["Pieces", null, "Pieces"],
    [null, 12, "—"],
  ] as const)("unit %s with quantity %s shows %s", (name, quantity, expected) => {
    expect(unitCell(name, quantity)).toBe(expected);
  });
});

describe("stagedFailedNames", () => {
  it.each([
    ["images", ["images"]],
    ["images,files,translations", ["images", "attachments", "translations"]],
    ["other", ["other"]],
    [undefined, []],
  ] as const)("%s reads %j", (given, expected) => {
    expect(stagedFailedNames(given)).toEqual(expected);
  });
});
