import fc from "fast-check";
import { describe, expect, it } from "vitest";
import {
  computeDocumentTotals,
  computeLineAmount,
  splitGst,
  type MoneyDocument,
  type MoneyLine,
} from "./money";
import { roundMoney } from "../../foundation/format/money";

describe("computeLineAmount", () => {
  const line = (fields: Partial<MoneyLine>): MoneyLine => ({ lineType: 1, ...fields });

  it.each<[string, MoneyLine, boolean, "perUnit" | "perRow", number, number]>([
    [
      "3 × 19.99 less 10 % at 21 %",
      line({ quantity: 3, priceUnit: "19.99", discount: 10, discountType: "percentage", taxPercentage: 21 }),
      false,
      "perUnit",
      53.97,
      11.33,
    ],
    [
      "4 × 12.50 less 1.25 per unit at 9 %",
      line({ quantity: "4", priceUnit: "12.50", discount: "1.25", discountType: "amount", taxPercentage: 9 }),
      false,
      "perUnit",
      45,
      4.05,
    ],
    [
      "4 × 12.50 less 1.25 per row at 9 %",
      line({ quantity: "4", priceUnit: "12.50", discount: "1.25", discountType: "amount", taxPercentage: 9 }),
      false,
      "perRow",
      48.75,
      4.39,
    ],
    [
      "2 × 121.00 gross at 21 %",
      line({ quantity: 2, priceUnit: 121, taxPercentage: 21 }),
      true,
      "perUnit",
      200,
      42,
    ],
    [
      "3 × 10.00 gross less 5 % at 21 %",
      line({ quantity: 3, priceUnit: "10.00", discount: 5, discountType: "percentage", taxPercentage: 21 }),
      true,
      "perUnit",
      23.55,
      4.95,
    ],
    ["empty quantity", line({ quantity: "", priceUnit: 10, taxPercentage: 21 }), false, "perUnit", 0, 0],
    ["word quantity", line({ quantity: "abc", priceUnit: 10, taxPercentage: 21 }), false, "perUnit", 0, 0],
    ["missing quantity", line({ priceUnit: 10, taxPercentage: 21 }), false, "perUnit", 0, 0],
    [
      "negative discount ignored",
      line({ quantity: 2, priceUnit: 10, discount: -5, discountType: "percentage", taxPercentage: 10 }),
      false,
      "perUnit",
      20,
      2,
    ],
    [
      "zero discount ignored",
      line({ quantity: 2, priceUnit: 10, discount: 0, discountType: "amount", taxPercentage: 10 }),
      false,
      "perUnit",
      20,
      2,
    ],
    [
      "100 % discount",
      line({ quantity: 2, priceUnit: 10, discount: 100, discountType: "percentage", taxPercentage: 10 }),
      false,
      "perUnit",
      0,
      0,
    ],
    [
      "per-row amount with quantity 0",
      line({ quantity: 0, priceUnit: 10, discount: 2, discountType: "amount" }),
      false,
      "perRow",
      0,
      0,
    ],
    [
      "null discount type is an amount",
      line({ quantity: 2, priceUnit: 10, discount: 1, discountType: null, taxPercentage: 0 }),
      false,
      "perUnit",
      18,
      0,
    ],
    [
      "'fixed' discount type is an amount",
      line({ quantity: 2, priceUnit: 10, discount: 1, discountType: "fixed" }),
      false,
      "perUnit",
      18,
      0,
    ],
    ["missing rate is 0", line({ quantity: 1, priceUnit: 10 }), false, "perUnit", 10, 0],
    [
      "credit price less an amount discount",
      line({ quantity: 4, priceUnit: "-12.50", discount: "1.25", discountType: "amount", taxPercentage: 9 }),
      false,
      "perUnit",
      -45,
      -4.05,
    ],
    [
      "gross credit price less an amount discount",
      line({ quantity: 2, priceUnit: -121, discount: 12.1, discountType: "amount", taxPercentage: 21 }),
      true,
      "perUnit",
      -180,
      -37.8,
    ],
  ])("%s", (_name, input, gross, scope, net, tax) => {
    const result = computeLineAmount(input, gross, { lineDiscountScope: scope });
    expect(result.net === net).toBe(true);
    expect(result.tax === tax).toBe(true);
    expect(result.taxPercentage).toBe(input.taxPercentage ?? 0);
  });

  it("defaults to net prices and per-unit discounts", () => {
    expect(computeLineAmount({ quantity: 4, priceUnit: 12.5, discount: 1.25, taxPercentage: 9 })).toEqual({
      net: 45,
      tax: 4.05,
      taxPercentage: 9,
    });
  });
});

describe("splitGst", () => {
  it.each<[number, number, boolean, Array<[string, number, number]>]>([
    [
      10.01,
      18,
      true,
      [
        ["CGST", 9, 5],
        ["SGST", 9, 5.01],
      ],
    ],
    [10.01, 18, false, [["IGST", 18, 10.01]]],
    [
      0,
      18,
      true,
      [
        ["CGST", 9, 0],
        ["SGST", 9, 0],
      ],
    ],
    [
      0.01,
      5,
      true,
      [
        ["CGST", 2.5, 0],
        ["SGST", 2.5, 0.01],
      ],
    ],
  ])("splits %d at %d %% (intra-state %s)", (tax, rate, intraState, expected) => {
    expect(splitGst(tax, rate, intraState).map((c) => [c.category, c.rate, c.amount])).toEqual(expected);
  });

  it("always gives parts that add up to the tax", () => {
    fc.assert(
      fc.property(
        fc.integer({ min: -100_000_000, max: 100_000_000 }),
        fc.constantFrom(0, 5, 12, 18, 28),
        (cents, rate) => {
          const tax = cents / 100;
          const parts = splitGst(tax, rate, true);
          const sumCents = parts.reduce((sum, part) => sum + Math.round(part.amount * 100), 0);
          expect(sumCents).toBe(cents);
          const [cgst, sgst] = parts.map((part) => part.amount);
          expect(parts).toHaveLength(2);
          expect(roundMoney((cgst ?? 0) + (sgst ?? 0)) === tax).toBe(true);
          for (const part of parts) expect(roundMoney(part.amount)).toBe(part.amount);
        },
      ),
    );
  });
});

describe("computeDocumentTotals", () => {
  const example: MoneyDocument = {
    lines: [
      { lineType: 1, quantity: 2, priceUnit: "100.00", taxPercentage: 21 },
      { lineType: 1, quantity: 1, priceUnit: "50.00", taxPercentage: 9 },
      { lineType: 0, quantity: 5, priceUnit: "999", taxPercentage: 21 },
    ],
    globalDiscountType: "percentage",
    globalDiscountValue: 10,
    adjustmentAmount: -0.5,
    amountShipping: "7.50",
    amountDeposit: "20.00",
    amountSecurityDeposit: 5,
  };

  const rounded = (totals: ReturnType<typeof computeDocumentTotals>) => ({
    subtotal: roundMoney(totals.subtotal),
    discountAmount: roundMoney(totals.discountAmount),
    taxAmount: roundMoney(totals.taxAmount),
    totalCharged: roundMoney(totals.totalCharged),
    total: roundMoney(totals.total),
  });

  it.each<[string, MoneyDocument, ReturnType<typeof rounded>]>([
    [
      "the worked document",
      example,
      { subtotal: 250, discountAmount: 25, taxAmount: 41.85, totalCharged: 273.85, total: 258.85 },
    ],
    [
      "the same with an amount discount of 25",
      { ...example, globalDiscountType: "fixed", globalDiscountValue: 25 },
      { subtotal: 250, discountAmount: 25, taxAmount: 41.85, totalCharged: 273.85, total: 258.85 },
    ],
    [
      "reverse charge",
      {
        lines: [
          { lineType: 1, quantity: 1, priceUnit: 1000, taxPercentage: 21 },
          { lineType: 1, quantity: 1, priceUnit: 1000, taxPercentage: 21, taxReverse: true },
        ],
      },
      { subtotal: 2000, discountAmount: 0, taxAmount: 420, totalCharged: 2210, total: 2210 },
    ],
    [
      "advance payment",
      {
        lines: [{ lineType: 1, quantity: 1, priceUnit: 1000, taxPercentage: 20 }],
        amountAdvancePaymentTotal: 300,
        documentSettings: { showAdvancePayment: true },
      },
      { subtotal: 1000, discountAmount: 0, taxAmount: 140, totalCharged: 840, total: 840 },
    ],
    [
      "advance payment with gross prices",
      {
        lines: [{ lineType: 1, quantity: 1, priceUnit: 1200, taxPercentage: 20 }],
        priceIncludesVat: true,
        amountAdvancePaymentTotal: "360",
        documentSettings: { showAdvancePayment: true },
      },
      { subtotal: 1000, discountAmount: 0, taxAmount: 140, totalCharged: 840, total: 840 },
    ],
    [
      "an advance above the net is capped",
      {
        lines: [{ lineType: 1, quantity: 1, priceUnit: 1000, taxPercentage: 20 }],
        amountAdvancePaymentTotal: 5000,
        documentSettings: { showAdvancePayment: true },
      },
      { subtotal: 1000, discountAmount: 0, taxAmount: 0, totalCharged: 0, total: 0 },
    ],
    [
      "advance switched on by the text '1' is ignored",
      {
        lines: [{ lineType: 1, quantity: 1, priceUnit: 1000, taxPercentage: 20 }],
        amountAdvancePaymentTotal: 300,
        documentSettings: { showAdvancePayment: "1" },
      },
      { subtotal: 1000, discountAmount: 0, taxAmount: 200, totalCharged: 1200, total: 1200 },
    ],
    [
      "advance switched on by the number 1 is ignored",
      {
        lines: [{ lineType: 1, quantity: 1, priceUnit: 1000, taxPercentage: 20 }],
        amountAdvancePaymentTotal: 300,
        documentSettings: { showAdvancePayment: 1 },
      },
      { subtotal: 1000, discountAmount: 0, taxAmount: 200, totalCharged: 1200, total: 1200 },
    ],
    [
      "an advance with a net of 0 is ignored",
      {
        lines: [{ lineType: 1, quantity: 0, priceUnit: 1000, taxPercentage: 20 }],
        amountAdvancePaymentTotal: 300,
        documentSettings: { showAdvancePayment: true },
      },
      { subtotal: 0, discountAmount: 0, taxAmount: 0, totalCharged: 0, total: 0 },
    ],
    [
      "a percentage discount above 100 makes the net negative",
      {
        lines: [{ lineType: 1, quantity: 1, priceUnit: 100, taxPercentage: 10 }],
        globalDiscountType: "percentage",
        globalDiscountValue: 150,
      },
      { subtotal: 100, discountAmount: 150, taxAmount: -5, totalCharged: -55, total: -55 },
    ],
    [
      "a negative global discount counts as 0",
      {
        lines: [{ lineType: 1, quantity: 1, priceUnit: 100, taxPercentage: 10 }],
        globalDiscountType: "fixed",
        globalDiscountValue: -20,
      },
      { subtotal: 100, discountAmount: 0, taxAmount: 10, totalCharged: 110, total: 110 },
    ],
    [
      "lines of types 0, 2, 3 and 4 never count",
      {
        lines: [0, 2, 3, 4].map((lineType) => ({ lineType, quantity: 3, priceUnit: 50, taxPercentage: 21 })),
      },
      { subtotal: 0, discountAmount: 0, taxAmount: 0, totalCharged: 0, total: 0 },
    ],
    [
      "no product lines with a percentage discount",
      {
        lines: [],
        globalDiscountType: "percentage",
        globalDiscountValue: 10,
        adjustmentAmount: 1,
        amountShipping: 5,
        amountDeposit: 2,
        amountSecurityDeposit: 3,
      },
      { subtotal: 0, discountAmount: 0, taxAmount: 0, totalCharged: 6, total: 7 },
    ],
    [
      "no product lines with an amount discount",
      {
        lines: [],
        globalDiscountType: "fixed",
        globalDiscountValue: 10,
        adjustmentAmount: 1,
        amountShipping: 5,
        amountDeposit: 2,
        amountSecurityDeposit: 3,
      },
      { subtotal: 0, discountAmount: 10, taxAmount: 0, totalCharged: -4, total: -3 },
    ],
    [
      "a credit note of -100.00 at 21 % carries its tax",
      { lines: [{ lineType: 1, quantity: 1, priceUnit: "-100.00", taxPercentage: 21 }] },
      { subtotal: -100, discountAmount: 0, taxAmount: -21, totalCharged: -121, total: -121 },
    ],
    [
      "a credit note's percentage discount makes it smaller",
      {
        lines: [
          { lineType: 1, quantity: 2, priceUnit: -100, taxPercentage: 21 },
          { lineType: 1, quantity: 1, priceUnit: -50, taxPercentage: 9 },
        ],
        globalDiscountType: "percentage",
        globalDiscountValue: 10,
      },
      { subtotal: -250, discountAmount: -25, taxAmount: -41.85, totalCharged: -266.85, total: -266.85 },
    ],
    [
      "a credit note's amount discount makes it smaller",
      {
        lines: [{ lineType: 1, quantity: 1, priceUnit: -100, taxPercentage: 21 }],
        globalDiscountType: "fixed",
        globalDiscountValue: 10,
      },
      { subtotal: -100, discountAmount: -10, taxAmount: -18.9, totalCharged: -108.9, total: -108.9 },
    ],
    [
      "the same invoice with an amount discount",
      {
        lines: [{ lineType: 1, quantity: 1, priceUnit: 100, taxPercentage: 21 }],
        globalDiscountType: "fixed",
        globalDiscountValue: 10,
      },
      { subtotal: 100, discountAmount: 10, taxAmount: 18.9, totalCharged: 108.9, total: 108.9 },
    ],
    [
      "an amount discount above a credit note's size turns it into a charge",
      {
        lines: [{ lineType: 1, quantity: 1, priceUnit: -5, taxPercentage: 0 }],
        globalDiscountType: "fixed",
        globalDiscountValue: 10,
      },
      { subtotal: -5, discountAmount: -10, taxAmount: 0, totalCharged: 5, total: 5 },
    ],
  ])("%s", (_name, document, expected) => {
    expect(rounded(computeDocumentTotals(document))).toEqual(expected);
  });

  it("leaves the results unrounded", () => {
    const totals = computeDocumentTotals({
      lines: [{ lineType: 1, quantity: 1, priceUnit: 10, taxPercentage: 21 }],
      globalDiscountType: "percentage",
      globalDiscountValue: 3.3,
    });
    expect(totals.discountAmount).toBeCloseTo(0.33, 10);
    expect(totals.taxAmount).toBeCloseTo(2.0307, 10);
  });

  const lineArbitrary = fc.record({
    lineType: fc.constantFrom(1, 1, 1, 0, 2),
    quantity: fc.integer({ min: 0, max: 50 }),
    priceUnit: fc.integer({ min: 1, max: 100_000 }).map((cents) => cents / 100),
    discount: fc.integer({ min: -5, max: 100 }),
    discountType: fc.constantFrom("percentage", "amount", null),
    taxPercentage: fc.constantFrom(0, 5, 9, 12, 18, 21),
    taxReverse: fc.boolean(),
  });

  it("gives a credit note totals that are the exact negation of the same invoice's", () => {
    fc.assert(
      fc.property(
        fc.array(lineArbitrary, { maxLength: 8 }),
        fc.boolean(),
        fc.integer({ min: -10, max: 150 }),
        fc.constantFrom("percentage", "fixed"),
        fc.constantFrom<"perUnit" | "perRow">("perUnit", "perRow"),
        (lines, gross, discount, discountType, scope) => {
          const invoice: MoneyDocument = {
            lines,
            priceIncludesVat: gross,
            globalDiscountType: discountType,
            globalDiscountValue: discount,
          };
          const creditNote: MoneyDocument = {
            ...invoice,
            lines: lines.map((item) => ({ ...item, priceUnit: -item.priceUnit })),
          };
          const options = { lineDiscountScope: scope };
          const a = computeDocumentTotals(invoice, options);
          const b = computeDocumentTotals(creditNote, options);
          // With no product amount there is nothing to mirror: an amount discount
          // on an empty document counts as given, whichever kind it is.
          fc.pre(discountType === "percentage" || a.subtotal !== 0);
          for (const key of ["subtotal", "discountAmount", "taxAmount", "totalCharged", "total"] as const) {
            expect(b[key] === -a[key], key).toBe(true);
          }
        },
      ),
    );
  });
});
