import fc from "fast-check";
import { describe, expect, it } from "vitest";
import {
  addTax,
  computeBreakEven,
  computeGst,
  computeLateFee,
  daysBetweenIsoDates,
  extractTax,
  parseAmountInput,
  priceFromMargin,
  priceFromMarkup,
  pricingFigures,
} from "./arithmetic";

describe("parseAmountInput", () => {
  it.each([
    ["1,250.50", 1250.5],
    ["$ 40", 40],
    ["40$", null],
    ["", null],
    ["   ", null],
    ["12abc", null],
    ["-5", -5],
    ["1e3", 1000],
    ["1e999", null],
    ["$$5", null],
  ])("%j reads as %j", (text, expected) => {
    expect(parseAmountInput(text)).toBe(expected);
  });
});

describe("computeBreakEven", () => {
  const start = { fixedCosts: 5000, pricePerUnit: 40, variableCostPerUnit: 15 };
  it.each([
    [
      "start values",
      start,
      { units: 200, revenue: 8000, contributionPerUnit: 25, contributionMarginPercent: 62.5 },
    ],
    ["target of 1,000", { ...start, targetProfit: 1000 }, { units: 240, revenue: 9600 }],
    [
      "price 0.1 and cost 0.07",
      { fixedCosts: 3, pricePerUnit: 0.1, variableCostPerUnit: 0.07 },
      { units: 100, contributionPerUnit: 0.03 },
    ],
    ["nothing needed", { ...start, fixedCosts: 0 }, { units: 0, revenue: 0 }],
  ])("%s", (_name, input, expected) => {
    expect(computeBreakEven(input)).toMatchObject(expected);
  });

  it("has no answer when a sale brings in no more than it costs", () => {
    expect(computeBreakEven({ ...start, pricePerUnit: 15 })).toBe("no-contribution");
  });

  it("gives the least whole number of sales covering what is needed", () => {
    const cents = fc.integer({ min: 0, max: 10_000_000 });
    fc.assert(
      fc.property(
        cents,
        fc.integer({ min: 1, max: 100_000 }),
        fc.integer({ min: 1, max: 100_000 }),
        (fixed, cost, margin) => {
          const result = computeBreakEven({
            fixedCosts: fixed / 100,
            variableCostPerUnit: cost / 100,
            pricePerUnit: (cost + margin) / 100,
          });
          if (result === "no-contribution") return false;
          // In cents: units × margin covers fixed, one sale fewer does not.
          return (
            result.units * margin >= fixed && (result.units === 0 || (result.units - 1) * margin < fixed)
          );
        },
      ),
    );
  });
});

describe("daysBetweenIsoDates", () => {
  it.each([
    ["2025-01-01", "2025-01-31", 30],
    ["2025-03-10", "2025-03-01", -9],
    ["2024-02-28", "2024-03-01", 2],
    ["2025-02-30", "2025-03-01", null],
    ["2025-13-01", "2025-12-01", null],
    ["2025-1-01", "2025-01-02", null],
    ["", "2025-01-02", null],
  ])("%s to %s is %j", (from, to, expected) => {
    expect(daysBetweenIsoDates(from, to)).toBe(expected);
  });
});

describe("computeLateFee", () => {
  const bill = {
    invoiceAmount: 2500,
    dueDate: "2025-01-01",
    flatFee: 25,
    percentOnce: 0,
    monthlyInterestPercent: 1.5,
  };
  it.each([
    [
      "30 days late",
      "2025-01-31",
      { daysLate: 30, interest: 36.99, annualRatePercent: 18, totalFee: 61.99, totalDue: 2561.99 },
    ],
    [
      "paid on the due date",
      "2025-01-01",
      { daysLate: 0, flatFee: 0, percentFee: 0, interest: 0, totalFee: 0, totalDue: 2500 },
    ],
    ["paid before the due date", "2024-12-20", { daysLate: 0, totalFee: 0, totalDue: 2500 }],
  ])("%s", (_name, paidDate, expected) => {
    expect(computeLateFee({ ...bill, paidDate })).toMatchObject(expected);
  });

  it("has no answer for a date that does not exist", () => {
    expect(computeLateFee({ ...bill, paidDate: "2025-02-30" })).toBeNull();
  });

  it("adds the one-off percentage", () => {
    expect(computeLateFee({ ...bill, paidDate: "2025-01-31", percentOnce: 2 })).toMatchObject({
      percentFee: 50,
      totalFee: 111.99,
    });
  });
});

describe("pricing", () => {
  it.each([
    ["margin 40 % on 60", priceFromMargin(60, 40), { price: 100, profit: 40 }, 40, 66.67],
    ["markup 50 % on 60", priceFromMarkup(60, 50), { price: 90, profit: 30 }, 33.33, 50],
    ["cost 0", pricingFigures(0, 10), { price: 10, profit: 10 }, 100, null],
    ["price 0", pricingFigures(5, 0), { price: 0, profit: -5 }, null, -100],
  ])("%s", (_name, figures, expected, margin, markup) => {
    if (figures === "margin-too-high") throw new Error("unexpected marker");
    expect(figures).toMatchObject(expected);
    expect(figures.marginPercent === null ? null : Number(figures.marginPercent.toFixed(2))).toBe(margin);
    expect(figures.markupPercent === null ? null : Number(figures.markupPercent.toFixed(2))).toBe(markup);
  });

  it.each([100, 150])("a margin of %d has no price", (margin) => {
    expect(priceFromMargin(60, margin)).toBe("margin-too-high");
  });
});

describe("sales tax and GST", () => {
  it("takes 8.25 % out of 100", () => {
    expect(extractTax(100, 8.25)).toEqual({ beforeTax: 92.38, tax: 7.62, total: 100 });
  });

  it.each([
    [
      "within the state",
      true,
      [
        { category: "CGST", rate: 9, amount: 900 },
        { category: "SGST", rate: 9, amount: 900 },
      ],
    ],
    ["between states", false, [{ category: "IGST", rate: 18, amount: 1800 }]],
  ])("adds 18 %% GST to 10,000 %s", (_name, intra, components) => {
    expect(computeGst(10000, 18, "add", intra)).toEqual({
      beforeTax: 10000,
      tax: 1800,
      total: 11800,
      components,
    });
  });

  it("gives the odd cent of a 0.05 tax to SGST", () => {
    const { components } = computeGst(0.28, 18, "add", true);
    expect(components.map((c) => [c.category, c.amount])).toEqual([
      ["CGST", 0.02],
      ["SGST", 0.03],
    ]);
  });

  it("gets the amount back within a cent after adding and taking out tax", () => {
    fc.assert(
      fc.property(
        fc.integer({ min: 0, max: 100_000_000 }),
        fc.integer({ min: 0, max: 5000 }),
        (cents, rateHundredths) => {
          const amount = cents / 100;
          const rate = rateHundredths / 100;
          const back = extractTax(addTax(amount, rate).total, rate).beforeTax;
          return Math.abs(back - amount) <= 0.01 + 1e-9;
        },
      ),
    );
  });

  it("splits GST into parts that add up to the tax", () => {
    fc.assert(
      fc.property(
        fc.integer({ min: 0, max: 100_000_000 }),
        fc.constantFrom(0, 0.25, 3, 5, 12, 18, 28),
        fc.boolean(),
        fc.constantFrom("add", "extract"),
        (cents, rate, intra, direction) => {
          const result = computeGst(cents / 100, rate, direction, intra);
          const sum = result.components.reduce((total, c) => total + c.amount, 0);
          return Math.abs(sum - result.tax) < 1e-9;
        },
      ),
    );
  });
});
