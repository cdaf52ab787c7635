import { afterEach, describe, expect, it, vi } from "vitest";
import type { UserSettings } from "../../foundation/preferences/userSettingsSchema";
import {
  duplicateForm,
  emptyProductForm,
  listNumberCell,
  productFormNumberErrors,
  productFormToPayload,
  productToForm,
  stagedFailedNames,
  unitCell,
} from "./productForm";

const settings = vi.hoisted(() => ({ current: null as UserSettings | null }));
vi.mock("../../foundation/preferences/userSettings", () => ({ getUserSettings: () => settings.current }));
afterEach(() => {
  settings.current = null;
});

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
    ["a point decimal", { purchasePrice: "4.25" }, "purchasePrice", 4.25],
    ["decimals as an integer", { salePriceDecimals: "3" }, "salePriceDecimals", 3],
    ["an empty text", { brand: "  " }, "brand", null],
    ["a kept text", { brand: "Acme" }, "brand", "Acme"],
    ["an empty product number", { productNumber: "" }, "productNumber", null],
    ["an HSN code", { hsnCode: "9405" }, "hsnCode", "9405"],
  ] as const)("sends %s as expected", (_case, change, field, expected) => {
    expect(payloadOf(change)[field]).toBe(expected);
  });

  const point: UserSettings = { separatorDecimal: ".", separatorThousand: "," };
  const comma: UserSettings = { separatorDecimal: ",", separatorThousand: "." };
  it.each([
    [point, "salePrice", "1,250.00", 1250],
    [point, "salePrice", "1,250", 1250],
    [comma, "salePrice", "1.250,00", 1250],
    [comma, "salePrice", "1,250", 1.25],
    [point, "purchasePrice", "-0.5", -0.5],
    [comma, "saleRrpPrice", "97,50", 97.5],
    [comma, "quantityDefault", "1.000", 1000],
    [point, "stockQuantity", "1 250.5", 1250.5],
    [comma, "stockMinimalQuantity", "10.05", 10.05],
  ] as const)("with %j reads %s typed %j as %s", (user, field, typed, expected) => {
    settings.current = user;
    expect(productFormNumberErrors({ ...emptyProductForm(), [field]: typed })).toEqual({});
    expect(payloadOf({ [field]: typed })[field]).toBe(expected);
  });

  it("names each number field whose text is not a number, and sends nothing for it", () => {
    settings.current = point;
    const form = { ...emptyProductForm(), salePrice: "1.250,00", stockQuantity: "lots", saleRrpPrice: "12" };
    expect(Object.keys(productFormNumberErrors(form)).sort()).toEqual(["salePrice", "stockQuantity"]);
    expect(productFormNumberErrors(form).salePrice).toBe("Enter a number, for example 1,250.50.");
  });

  it("shows a stored number in the user's own decimal separator", () => {
    settings.current = comma;
    expect(productToForm({ salePrice: 1.25, stockQuantity: "1250.000" })).toMatchObject({
      salePrice: "1,25",
      stockQuantity: "1250,000",
    });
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
