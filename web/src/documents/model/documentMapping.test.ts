import { describe, expect, it } from "vitest";
import { salesDocumentSchema, type SalesDocumentAnswer } from "../api/documentSchemas";
import { amountDue } from "./amountDue";
import { emptyDocumentForm, newDocumentLine, type DocumentForm } from "./documentForm";
import { formatDocumentMoney } from "./documentFormat";
import { formToDocumentPayload } from "./documentPayload";
import { isIssuedStatus } from "../../shared/documents/documentStatus";
import { documentToForm, lineToForm } from "./documentToForm";
import { formAmountText, formatUnitPrice, normalizeQuantity, readPriceIncludesTax } from "./numberText";

const today = new Date(2026, 11, 14);
const read = (answer: Record<string, unknown>): SalesDocumentAnswer => salesDocumentSchema.parse(answer);
const load = (answer: Record<string, unknown>) => documentToForm(read(answer), today);
const line = (fields: Record<string, unknown>) => {
  const [first] = read({ lines: [fields] }).lines ?? [];
  if (!first) throw new Error("no line read");
  return lineToForm(first);
};

describe("number texts", () => {
  it.each([
    [12, "12.00"],
    [12.5, "12.50"],
    [12.3456, "12.3456"],
    [12.34567, "12.3457"],
    [-3.2, "-3.20"],
    [0.12345, "0.1235"],
    [0.0125, "0.0125"],
    [1.00005, "1.0001"],
    [-0.00001, "0.00"],
  ])("formatUnitPrice(%s) is %s", (value, text) => {
    expect(formatUnitPrice(value)).toBe(text);
  });

  it.each([
    [2, "1", "2"],
    ["1.25", "1", "1.25"],
    ["", "1", "1"],
    [null, "0", "0"],
    ["1.500000", "1", "1.5"],
    ["0.3333333", "1", "0.33333"],
    ["2 boxes", "1", "2 boxes"],
  ])("normalizeQuantity(%j, %s) is %s", (value, fallback, text) => {
    expect(normalizeQuantity(value, fallback)).toBe(text);
  });

  it.each([
    [0, null],
    ["0.00", null],
    ["", null],
    ["abc", null],
    [12.5, "12.50"],
    ["7", "7.00"],
  ])("formAmountText(%j) is %j", (value, text) => {
    expect(formAmountText(value)).toBe(text);
  });

  it.each([
    [{}, undefined, false],
    [{}, true, true],
    [{ showPriceIncludedVat: 1 }, undefined, true],
    [{ showPriceIncludedVat: 0 }, undefined, false],
    [{ showPriceIncludedVat: "FALSE" }, undefined, false],
    [{ showPriceIncludedVat: "0" }, undefined, false],
    [{ showPriceIncludedVat: "yes" }, undefined, true],
    [{ showPriceIncludedVat: true }, false, false],
  ])("readPriceIncludesTax(%j, %j) is %s", (settings, flag, expected) => {
    expect(readPriceIncludesTax(settings, flag)).toBe(expected);
  });
});

describe("documentToForm", () => {
  it("loads a document without status or date as a draft of today", () => {
    const form = load({});
    expect(form.documentStatus).toBe(1);
    expect(form.dateDocument).toBe("2026-12-14");
    expect(form.hasShippingAddress).toBe(true);
  });

  it("reads account, tags, discount, adjustment and amounts", () => {
    const form = load({
      status: 2,
      tags: ["a", "b"],
      account: { id: 7, name: "Acme", taxNumber: "DE1" },
      discount: { type: "fixed", value: "5" },
      adjustment: { label: "Rounding", amount: "-0.50" },
      amountShipping: "0.00",
      amountDeposit: 12.5,
      paymentDiscountPercentage: "0",
      flexFieldDomains: { customSelectField1: "regions" },
      shippingAddress: null,
    });
    expect(form).toMatchObject({
      documentStatus: 2,
      tags: "a, b",
      accountId: "7",
      accountName: "Acme",
      accountTaxNumber: "DE1",
      globalDiscountType: "fixed",
      globalDiscountValue: 5,
      adjustmentLabel: "Rounding",
      adjustmentAmount: -0.5,
      amountShipping: null,
      amountDeposit: "12.50",
      paymentDiscountPercentage: null,
      hasShippingAddress: false,
      shippingAddress: { street: null, city: null, postalCode: null, countryCode: null, state: null },
    });
    expect(form.flexFieldDomains).toEqual({
      customTextField1: null,
      customTextField2: null,
      customTextField3: null,
      customTextField4: null,
      customTextField5: null,
      customSelectField1: "regions",
    });
  });

  it.each([
    [{ quantity: 2 }, "quantity", "2"],
    [{ quantity: "1.25" }, "quantity", "1.25"],
    [{ quantity: "" }, "quantity", "1"],
    [{ discount: "" }, "discount", "0"],
    [{ priceUnit: 7 }, "priceUnit", "7.00"],
    [{ priceUnit: "0.12345" }, "priceUnit", "0.1235"],
    [{ discountType: "fixed" }, "discountType", "percentage"],
    [{ discountType: "amount" }, "discountType", "amount"],
    [{}, "amountTotal", "0.00"],
    [{}, "lineType", 1],
    [{ quantityColli: 3 }, "quantityColli", "3"],
  ])("reads the line %j with %s %j", (fields, key, value) => {
    expect(line(fields)).toHaveProperty(key, value);
  });

  it("gives every loaded line its own key and no base price", () => {
    const form = load({ lines: [{ description: "a" }, { description: "b" }] });
    expect(new Set(form.lines.map((entry) => entry.clientKey)).size).toBe(2);
    expect(form.lines.every((entry) => entry.productBasePrice === null)).toBe(true);
  });
});

describe("formToDocumentPayload", () => {
  const form = (fields: Partial<DocumentForm>): DocumentForm => ({ ...emptyDocumentForm(today), ...fields });

  it.each([
    ["a, b", ["a", "b"]],
    [" a ,, b ", ["a", "b"]],
    ["", []],
  ])("saves the tags %j as %j", (tags, list) => {
    expect(formToDocumentPayload(form({ tags }), "invoice").tags).toEqual(list);
  });

  it("sends no shipping address without one, whatever the hidden fields hold", () => {
    const payload = formToDocumentPayload(
      form({
        hasShippingAddress: false,
        shippingAddress: { ...emptyDocumentForm().shippingAddress, city: "Pune" },
      }),
      "invoice",
    );
    expect(payload.shippingAddress).toBeNull();
  });

  it("sends the subtotal only while prices exclude tax, before the lines", () => {
    const lines = [
      { ...newDocumentLine(0), quantity: "3", priceUnit: "19.99", discount: "10", taxPercentage: 21 },
    ];
    const net = formToDocumentPayload(form({ lines }), "invoice", "55");
    expect(net.amountSubtotal).toBe(53.97);
    expect(Object.keys(net).slice(-2)).toEqual(["amountSubtotal", "lines"]);
    expect(net.bankStatementLineId).toBe("55");
    expect(net.lines[0]).toMatchObject({ amountTotalExclTax: 53.97, amountTax: 11.33 });
    expect(
      "amountSubtotal" in formToDocumentPayload(form({ lines, priceIncludesVat: true }), "invoice"),
    ).toBe(false);
  });

  it("trims and empties texts, upper-cases the port and keeps editor-only fields out", () => {
    const payload = formToDocumentPayload(
      form({
        documentNumber: "",
        language: "",
        supplierInvoiceNumber: "  ",
        billOfEntryPort: " inbom1 ",
        accountName: "Acme",
        vatLegalText: "legal",
        lines: [{ ...newDocumentLine(0), lineType: 0, quantityColli: "", productBasePrice: "5.00" }],
      }),
      "quote",
    );
    expect(payload).toMatchObject({
      documentType: "quote",
      documentNumber: null,
      language: null,
      supplierInvoiceNumber: null,
      billOfEntryPort: "INBOM1",
    });
    for (const key of [
      "documentStatus",
      "accountName",
      "hasShippingAddress",
      "flexFieldDomains",
      "vatLegalText",
    ]) {
      expect(payload).not.toHaveProperty(key);
    }
    const [sent] = payload.lines;
    expect(sent).not.toHaveProperty("amountTotalExclTax");
    for (const key of ["taxPercentage", "amountTotal", "productBasePrice", "clientKey"]) {
      expect(sent).not.toHaveProperty(key);
    }
    expect(sent?.quantityColli).toBeNull();
  });

  it("round-trips an adjustment with its label", () => {
    const payload = formToDocumentPayload(
      form({ adjustmentLabel: "Rounding", adjustmentAmount: -0.5 }),
      "invoice",
    );
    const reloaded = load({ ...payload, adjustment: payload.adjustment });
    expect(reloaded.adjustmentLabel).toBe("Rounding");
    expect(reloaded.adjustmentAmount).toBe(-0.5);
  });
});

describe("statuses and amounts", () => {
  it.each([
    [23, true],
    [2, true],
    [99, false],
    [1, false],
    [null, false],
  ])("status %j is issued: %s", (code, issued) => {
    expect(isIssuedStatus(code)).toBe(issued);
  });

  it.each([
    [{ amountTotal: "100.00", amountAdvancePaymentTotal: "", amountPaid: 40 }, 60],
    [{ amountTotal: null }, null],
    [{ amountTotal: "" }, null],
    [{ amountTotal: "abc" }, null],
    [{ amountTotal: 100, amountAdvancePaymentTotal: "x", amountPaid: null }, 100],
  ])("amountDue(%j) is %j", (row, due) => {
    expect(amountDue(row)).toBe(due);
  });

  it("formats money in the browser's format, and a refused currency with 2 decimals", () => {
    expect(formatDocumentMoney(null, "EUR")).toBe("—");
    expect(formatDocumentMoney("abc", "EUR")).toBe("—");
    expect(formatDocumentMoney(12.5, "EURO")).toBe("12.50");
    expect(formatDocumentMoney("1234.5", "USD")).toMatch(/1,234\.50/);
  });
});
