import { describe, expect, it } from "vitest";
import {
  emptyDocumentForm,
  emptyDocumentLine,
  type DocumentForm,
  type DocumentLine,
} from "../model/documentForm";
import {
  buildPreviewDocumentData,
  buildPreviewPlaceholders,
  countryDisplayName,
  formatAmount2,
  formatRatePercent,
  previewLines,
  previewTaxSummary,
  previewTotals,
} from "./previewDocumentData";

function line(patch: Partial<DocumentLine>): DocumentLine {
  return { ...emptyDocumentLine, lineType: 1, quantity: "1", ...patch };
}

function form(lines: DocumentLine[], patch: Partial<DocumentForm> = {}): DocumentForm {
  return { ...emptyDocumentForm(new Date(2025, 0, 15)), accountName: "Harbour Cafe", lines, ...patch };
}

const mixed = [
  line({ description: "Desk", quantity: "2", priceUnit: "50", taxPercentage: 21 }),
  line({ lineType: 0, description: "A text line" }),
  line({ lineType: 2, description: "Subtotal" }),
  line({ description: "Book", quantity: "1", priceUnit: "100", taxPercentage: 9 }),
  line({ description: "Stamp", quantity: "1", priceUnit: "10", taxPercentage: 0 }),
];

describe("number texts", () => {
  it.each([
    [21, "21%"],
    [9.5, "9.5%"],
    [0, "0%"],
  ])("rate %f reads %s", (rate, text) => expect(formatRatePercent(rate)).toBe(text));

  it.each([
    [1, "1.00"],
    [18.904, "18.90"],
    [-2.5, "-2.50"],
  ])("amount %f reads %s", (amount, text) => expect(formatAmount2(amount)).toBe(text));
});

describe("preview lines", () => {
  it("keep product lines only and count them from 1", () => {
    const lines = previewLines(form(mixed));
    expect(lines.map((cells) => [cells.rowNumber?.value, cells.productName?.value])).toEqual([
      ["1", "Desk"],
      ["2", "Book"],
      ["3", "Stamp"],
    ]);
    expect(lines[0]).toMatchObject({
      unitPrice: { value: "50", number: true },
      taxCodeId: { value: "21%" },
      amountTax: { value: "21.00", number: true },
      amountTotal: { value: "100.00", number: true },
      priceIncludedVat: { value: "121.00", number: true },
    });
  });

  it("hand over the same cells for a line that did not change, and new ones where it or its place did", () => {
    const [desk, text, , book, stamp] = mixed as [
      DocumentLine,
      DocumentLine,
      DocumentLine,
      DocumentLine,
      DocumentLine,
    ];
    const before = previewLines(form(mixed));
    const typed = { ...book, quantity: "3" };
    const after = previewLines(form([desk, text, typed, stamp]));
    expect(after[0]).toBe(before[0]);
    expect(after[1]).not.toBe(before[1]);
    expect(after[1]).toMatchObject({ quantity: { value: "3" }, amountTotal: { value: "300.00" } });
    expect(after[2]).toBe(before[2]);

    const moved = previewLines(form([stamp, desk]));
    expect(moved.map((cells) => cells.rowNumber?.value)).toEqual(["1", "2"]);
    expect(moved[1]).not.toBe(before[0]);
    const grossPrices = previewLines(form([desk, stamp], { priceIncludesVat: true }));
    expect(grossPrices[0]?.amountTotal?.value).toBe("82.64");
  });
});

describe("totals and tax summary", () => {
  it("one rate shows its label, mixed rates none", () => {
    expect(
      previewTotals(
        form([line({ priceUnit: "100", taxPercentage: 21 }), line({ priceUnit: "5", taxPercentage: 21 })]),
      ).taxLabel,
    ).toBe("21%");
    expect(previewTotals(form(mixed)).taxLabel).toBe("");
  });

  it("gives the rows that settle a document: advance, security deposit, what is still due and shipping", () => {
    const settled = previewTotals(
      form([line({ priceUnit: "100", taxPercentage: 21 })], {
        amountAdvancePaymentTotal: "10",
        amountSecurityDeposit: "15",
        amountDeposit: "20",
        amountShipping: "5",
      }),
    );
    expect(settled).toMatchObject({
      advancePayment: "10",
      securityDeposit: "15",
      shipping: "5",
      pendingPayment: settled.grandTotal,
    });
    expect(Number(settled.grandTotal)).toBe(121 + 5 - 20 + 15);
  });

  it("sums the tax per rate, highest first, 0 % included", () => {
    expect(previewTaxSummary(form(mixed))).toEqual([
      { label: "21%", amount: "21.00" },
      { label: "9%", amount: "9.00" },
      { label: "0%", amount: "0.00" },
    ]);
  });

  it("with a global discount the entries add up to the tax the totals show", () => {
    const discounted = form(
      [line({ priceUnit: "100", taxPercentage: 21 }), line({ priceUnit: "100", taxPercentage: 9 })],
      { globalDiscountType: "percentage", globalDiscountValue: 10 },
    );
    const totals = previewTotals(discounted);
    const summary = previewTaxSummary(discounted);
    expect(totals).toMatchObject({ excludingTax: "200", discount: "20", afterDiscount: "180", tax: "27" });
    expect(summary).toEqual([
      { label: "21%", amount: "18.90" },
      { label: "9%", amount: "8.10" },
    ]);
  });

  it.each([
    [true, "95.00"],
    [false, "121.00"],
  ])("amount due with the deposit setting %s is %s", (showAmountDeposit, due) => {
    const data = buildPreviewDocumentData(
      form([line({ priceUnit: "100", taxPercentage: 21 })], {
        amountDeposit: "30",
        amountSecurityDeposit: "4",
        documentSettings: { showAmountDeposit },
      }),
    );
    expect(data.fields.amountDue).toBe(due);
    expect(data.totals).toMatchObject({ includingTax: "121", deposit: "30", grandTotal: "95" });
  });
});

describe("addresses, fields and placeholders", () => {
  it("uses the billing address for shipping unless a delivery address is set, with country names in the document's language", () => {
    const billing = { street: "Quay 4", city: "Ghent", postalCode: "9000", countryCode: "be", state: null };
    const shipping = { street: "Hafen 1", city: "Köln", postalCode: "50667", countryCode: "DE", state: null };
    const same = buildPreviewDocumentData(
      form([], { billingAddress: billing, shippingAddress: shipping, language: "de" }),
    );
    expect(same.shippingAddress).toEqual(same.billingAddress);
    expect(same.billingAddress).toEqual({
      name: "Harbour Cafe",
      street: "Quay 4",
      postalCode: "9000",
      city: "Ghent",
      country: "Belgien",
    });
    const apart = buildPreviewDocumentData(
      form([], {
        billingAddress: billing,
        shippingAddress: shipping,
        hasShippingAddress: true,
        language: "de",
      }),
      "NL123",
    );
    expect(apart.shippingAddress.country).toBe("Deutschland");
    expect(apart.fields).toMatchObject({
      customer: "Harbour Cafe",
      supplierGstin: "NL123",
      reverseCharge: "No",
    });
  });

  it.each([
    [null, "en", ""],
    ["XQ", "en", "XQ"],
    ["nl", "en", "Netherlands"],
  ])("country %s in %s reads %s", (code, language, name) =>
    expect(countryDisplayName(code, language)).toBe(name),
  );

  it("reads a flexible select field through its choice list", () => {
    const placeholders = buildPreviewPlaceholders(
      form([], {
        documentNumber: "2025-7",
        customTextField1: "note",
        customSelectField1: "b",
        flexFieldDomains: { ...emptyDocumentForm().flexFieldDomains, customSelectField1: "colours" },
      }),
      {
        colours: [
          { value: "a", label: "Amber" },
          { value: "b", label: "Blue" },
        ],
      },
    );
    expect(placeholders).toMatchObject({
      "[documentNumber]": "2025-7",
      "[customTextField1]": "note",
      "[customSelectField1]": "Blue",
      "[customTextField2]": "",
    });
  });

  it("marks reverse charge when a product line carries it", () => {
    expect(
      buildPreviewDocumentData(form([line({ priceUnit: "1", taxReverse: true })])).fields.reverseCharge,
    ).toBe("Yes");
  });
});
