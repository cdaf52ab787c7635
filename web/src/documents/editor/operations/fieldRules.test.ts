import { describe, expect, it } from "vitest";
import { documentFormConfigSchema, type DesignSettingsAnswer } from "../../api/documentSchemas";
import {
  emptyDocumentForm,
  newDocumentLine,
  type DocumentForm,
  type DocumentLine,
} from "../../model/documentForm";
import { priceFromPriceList, type ActivePriceList } from "../../model/priceList";
import * as rules from "./fieldRules";

const line = (fields: Partial<DocumentLine> = {}): DocumentLine => ({ ...newDocumentLine(0), ...fields });
const form = (fields: Partial<DocumentForm> = {}): DocumentForm => ({
  ...emptyDocumentForm(new Date(2026, 0, 1)),
  ...fields,
});
const config = documentFormConfigSchema.parse({
  documentTerms: [
    { id: "t14", name: "14 days", daysExpiry: 14 },
    { id: "t0", name: "none", daysExpiry: 0 },
  ],
});

describe("priceFromPriceList", () => {
  const list = (fields: Partial<ActivePriceList>): ActivePriceList => ({
    prices: {},
    discount: 0,
    discountType: false,
    ...fields,
  });
  it.each([
    ["no list", null, "50", false, "50.00"],
    ["a 10 % discount", list({ discount: 10 }), "50", false, "45.00"],
    ["an amount larger than the price", list({ discount: 60, discountType: true }), "50", false, "0.00"],
    ["the list's own price on a credit note", list({ prices: { p: "40" } }), "50", true, "-40.00"],
    ["the list's own price", list({ prices: { p: 40 } }), "50", false, "40.00"],
    ["a negative base under a discount", list({ discount: 10 }), "-50", true, "-45.00"],
    ["an unreadable base", list({ discount: 10 }), "abc", false, "0.00"],
  ])("%s", (_name, priceList, base, credit, expected) => {
    expect(priceFromPriceList(priceList, "p", base, credit)).toBe(expected);
  });
});

describe("field rules", () => {
  it.each([
    [30, null, "2026-03-31"],
    [30, "2026-02-01", "2026-02-01"],
    [null, null, null],
  ])("a new document date with %j validity days and expiry %j gives expiry %j", (days, expiry, expected) => {
    const next = rules.setDocumentDate(form({ daysExpiry: days, dateExpiration: expiry }), "2026-03-01");
    expect(next.dateDocument).toBe("2026-03-01");
    expect(next.dateExpiration).toBe(expected);
  });

  it.each([
    ["t14", "2026-01-15", 14],
    ["t0", "2025-12-31", 0],
    [42, "2025-12-31", null],
  ])("the document term %j sets the expiry %s", (termId, expiry, days) => {
    const next = rules.setDocumentTerm(
      form({ dateDocument: "2026-01-01", dateExpiration: "2025-12-31" }),
      termId,
      config,
    );
    expect(next.dateExpiration).toBe(expiry);
    expect(next.daysExpiry).toBe(days);
  });

  it("fills remembered account defaults only where the form has none", () => {
    const stored = rules.readAccountDefaults(
      JSON.stringify({
        paymentTermId: "p",
        deliveryTermId: "d",
        documentTermId: "t",
        currency: "USD",
        language: "nl",
      }),
    );
    const next = rules.setAccountWithDefaults(form({ currency: "EUR", paymentTermId: "mine" }), "7", stored);
    expect(next).toMatchObject({
      accountId: "7",
      currency: "EUR",
      language: "nl",
      paymentTermId: "mine",
      deliveryTermId: "d",
      documentTermId: "t",
    });
    expect(rules.readAccountDefaults("{not json")).toBeNull();
    expect(rules.setAccountWithDefaults(form(), "7", null).paymentTermId).toBeNull();
  });

  it("applies a price list from base prices and restores them when it is cleared", () => {
    const start = form({
      lines: [
        line({ productId: "p", priceUnit: "50.00", productBasePrice: "50" }),
        line({ productId: "q", priceUnit: "20.00" }),
        line({ priceUnit: "9.99" }),
      ],
    });
    const priced = rules.applyPriceList(
      start,
      { priceListId: "1", prices: { q: "15" }, discount: 10, discountType: false, currency: "USD" },
      "invoice",
    );
    expect(priced.lines.map((entry) => entry.priceUnit)).toEqual(["45.00", "15.00", "9.99"]);
    expect(priced).toMatchObject({ priceListId: "1", currency: "USD" });

    const cleared = rules.clearPriceList(priced);
    expect(cleared.lines.map((entry) => entry.priceUnit)).toEqual(["50.00", "15.00", "9.99"]);
    expect(cleared.priceListId).toBeNull();
  });

  it("merges a design's settings, keeping the column order and emptying fields whose choice list changed", () => {
    const start = form({
      documentSettings: { showPageNumber: false, showTaxNumber: true },
      documentDesign: { name: "Old", columnOrder: ["price", "description"] },
      flexFieldDomains: { ...form().flexFieldDomains, customSelectField1: "regions", customTextField1: null },
      customSelectField1: "north",
      customTextField1: "kept",
      customTextField2: "typed",
    });
    const answer: DesignSettingsAnswer = {
      documentSettings: { showPageNumber: true },
      documentLabels: { documentName: "Bill" },
      emailOpened: true,
      flexFieldDomains: { customSelectField1: "channels" },
      documentDesign: { name: "New", columnOrder: ["x"] },
      customTextField2: "from design",
      documentNumber: null,
      tags: ["a", "b"],
    };
    const next = rules.mergeDesignSettings(start, answer);
    expect(next).toMatchObject({
      documentSettings: { showPageNumber: true, showTaxNumber: true },
      documentLabels: { documentName: "Bill" },
      emailOpened: true,
      emailDelivered: false,
      documentDesign: { name: "New", columnOrder: ["price", "description"] },
      customSelectField1: null,
      customTextField1: "kept",
      customTextField2: "from design",
      documentNumber: "",
      tags: "a, b",
    });
  });

  it.each([
    ["EUR", "USD", ["10.00"], true],
    ["", "USD", ["10.00"], false],
    ["EUR", "EUR", ["10.00"], false],
    ["EUR", "USD", ["0.00"], false],
  ])("a change from %j to %s with prices %j asks for a rate: %s", (previous, next, prices, asks) => {
    const start = form({ lines: prices.map((priceUnit) => line({ priceUnit })) });
    expect(rules.needsCurrencyRate(start, previous, next)).toBe(asks);
  });

  it("converts product prices at a rate", () => {
    const start = form({
      lines: [line({ priceUnit: "10.00" }), line({ priceUnit: "2.50" }), line({ lineType: 0 })],
    });
    expect(rules.convertPrices(start, 1.1).lines.map((entry) => entry.priceUnit)).toEqual([
      "11.00",
      "2.75",
      "0.00",
    ]);
  });

  it.each([
    ["3.33", 1.1, "3.66"],
    ["3.333", 1.1, "3.67"],
    ["1.005", 2, "2.01"],
    ["-2.50", 1.1, "-2.75"],
  ])("writes %s at rate %s as %s, with exactly 2 decimals", (price, rate, expected) => {
    const start = form({ lines: [line({ priceUnit: price })] });
    expect(rules.convertPrices(start, rate).lines[0]?.priceUnit).toBe(expected);
  });
});
