import { describe, expect, it } from "vitest";
import {
  customerStateCode,
  gstinStateCode,
  normalizeGstin,
  panFromGstin,
} from "../../../shared/accounts/taxNumbers/gstin";
import { computeDocumentTotals } from "../../money/money";
import {
  emptyDocumentForm,
  newDocumentLine,
  type DocumentForm,
  type DocumentLine,
} from "../../model/documentForm";
import { gstRows, ifPaidEarly, isIntraStateDocument, rateBreakdown } from "./totalsBreakdown";

const gst = { supplierStateCode: "27", stateCodesByName: { maharashtra: "27", karnataka: "29" } };
const validGstin = "27AAPFU0939F1ZV";
const wrongCheck = "27AAPFU0939F1ZA";

const line = (
  priceUnit: string,
  taxPercentage: number,
  fields: Partial<DocumentLine> = {},
): DocumentLine => ({
  ...newDocumentLine(0),
  priceUnit,
  taxPercentage,
  ...fields,
});
const form = (lines: DocumentLine[], fields: Partial<DocumentForm> = {}): DocumentForm => ({
  ...emptyDocumentForm(),
  lines,
  ...fields,
});

describe("GSTIN", () => {
  it.each([
    [" 27aapfu0939f1zv ", validGstin],
    ["27-AAPFU-0939F1ZV", validGstin],
    ["  ", null],
  ])("normalizes %j to %j", (value, expected) => {
    expect(normalizeGstin(value)).toBe(expected);
  });

  it.each([
    [validGstin, ["27"], "27", "AAPFU0939F"],
    [validGstin, ["29"], null, "AAPFU0939F"],
    [wrongCheck, ["27"], null, null],
    ["27AAPFU0939F1Z", ["27"], null, null],
  ])("%s against %j has state %j and PAN %j", (gstin, known, state, pan) => {
    expect(gstinStateCode(gstin, known)).toBe(state);
    expect(panFromGstin(gstin)).toBe(pan);
  });

  it.each([
    [validGstin, "Karnataka", "27"],
    [wrongCheck, " Karnataka ", "29"],
    [null, "Atlantis", null],
  ])("the customer with %j in %j is in state %j", (gstin, state, expected) => {
    expect(customerStateCode(gstin, state, gst.stateCodesByName)).toBe(expected);
  });
});

describe("tax breakdown", () => {
  it("shows nothing for a document taxed only at 0 %", () => {
    expect(rateBreakdown(form([line("100.00", 0)]))).toEqual([]);
  });

  it("lists rates from high to low with the discount shared out", () => {
    const rows = rateBreakdown(
      form([line("100.00", 9), line("300.00", 21), line("50.00", 0)], { globalDiscountValue: 10 }),
    );
    expect(rows.map((row) => row.rate)).toEqual([21, 9]);
    expect(rows[0]?.base).toBeCloseTo(270);
    expect(rows[1]?.tax).toBeCloseTo(8.1);
  });

  it("gives negative bases when the discount exceeds the subtotal, and ignores a negative discount", () => {
    const over = rateBreakdown(
      form([line("100.00", 21)], { globalDiscountType: "fixed", globalDiscountValue: 150 }),
    );
    expect(over[0]?.base).toBeCloseTo(-50);
    const negative = rateBreakdown(form([line("100.00", 21)], { globalDiscountValue: -10 }));
    expect(negative[0]?.base).toBeCloseTo(100);
  });

  it("spreads a credit note's tax so its rows add up to the tax of its totals", () => {
    const credit = form([line("-100.00", 21), line("-50.00", 9)], { globalDiscountValue: 10 });
    const rows = rateBreakdown(credit);
    const sum = rows.reduce((total, row) => total + row.tax, 0);
    expect(sum).toBeCloseTo(computeDocumentTotals(credit).taxAmount);
    expect(sum).toBeLessThan(0);
  });

  it.each([
    ["intra-state by GSTIN", { accountTaxNumber: validGstin }, true],
    [
      "intra-state by state name after a bad GSTIN",
      { accountTaxNumber: wrongCheck, state: "Maharashtra" },
      true,
    ],
    ["inter-state by an unknown state", { accountTaxNumber: null, state: "Atlantis" }, false],
    ["inter-state to a special economic zone", { accountTaxNumber: validGstin, sezSupply: true }, false],
  ])("%s", (_name, fields, intra) => {
    const value = form([], {
      accountTaxNumber: fields.accountTaxNumber ?? null,
      sezSupply: "sezSupply" in fields,
      billingAddress: {
        ...emptyDocumentForm().billingAddress,
        state: "state" in fields ? fields.state : null,
      },
    });
    expect(isIntraStateDocument(value, gst)).toBe(intra);
  });

  it.each([
    [
      true,
      [
        { category: "CGST", rate: 9, amount: 9 },
        { category: "SGST", rate: 9, amount: 9.01 },
      ],
    ],
    [false, [{ category: "IGST", rate: 18, amount: 18.01 }]],
  ])("splits 18.01 at 18 %% (intra-state %s)", (intra, expected) => {
    expect(gstRows([{ rate: 18, base: 100.06, tax: 18.01 }], intra)).toEqual(expected);
  });

  it("adds rows of the same category and rate together in first-seen order", () => {
    const rows = gstRows(
      [
        { rate: 18, base: 0, tax: 18 },
        { rate: 18, base: 0, tax: 2 },
        { rate: 5, base: 0, tax: 5 },
      ],
      false,
    );
    expect(rows).toEqual([
      { category: "IGST", rate: 18, amount: 20 },
      { category: "IGST", rate: 5, amount: 5 },
    ]);
  });

  it.each([
    [100, 2, 0, 98],
    [100, 2, 1, 98],
    [200, 10, null, 180],
  ])(
    "a total of %s with an early discount of %s (type %j) is %s if paid early",
    (total, discount, type, due) => {
      expect(ifPaidEarly(total, discount, type)).toBeCloseTo(due);
    },
  );
});
