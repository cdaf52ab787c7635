import { describe, expect, it } from "vitest";
import { addMonths, amortisationSchedule, type AmortisationMethod } from "./schedule.js";

const terms = (method: AmortisationMethod, annualRatePercent = 6) => ({
  principalCents: 1_200_000,
  annualRatePercent,
  termMonths: 12,
  firstPaymentDate: "2026-01-31",
  method,
});

describe("amortisation schedule", () => {
  it.each([["equal_installment"], ["equal_principal"]] as const)(
    "%s repays the principal exactly, each payment splitting into interest and principal",
    (method) => {
      const lines = amortisationSchedule(terms(method));
      expect(lines).toHaveLength(12);
      expect(lines.reduce((sum, line) => sum + line.principalAmount, 0)).toBe(1_200_000);
      expect(lines.at(-1)?.closingBalance).toBe(0);
      for (const line of lines) {
        expect(line.paymentAmount).toBe(line.interestAmount + line.principalAmount);
        expect(line.closingBalance).toBe(line.openingBalance - line.principalAmount);
      }
    },
  );

  it("keeps an equal instalment while the principal part grows", () => {
    const lines = amortisationSchedule(terms("equal_installment"));
    expect(lines[0]).toMatchObject({
      paymentAmount: 103_280,
      interestAmount: 6_000,
      principalAmount: 97_280,
    });
    expect(new Set(lines.slice(0, -1).map((line) => line.paymentAmount)).size).toBe(1);
    expect(lines[11]?.principalAmount).toBeGreaterThan(lines[0]?.principalAmount ?? 0);
  });

  it("keeps an equal principal while the payment falls", () => {
    const lines = amortisationSchedule(terms("equal_principal"));
    expect(lines.map((line) => line.principalAmount)).toEqual(Array(12).fill(100_000));
    expect(lines[0]?.paymentAmount).toBe(106_000);
    expect(lines[11]?.paymentAmount).toBe(100_500);
  });

  it("divides a loan without interest evenly", () => {
    const lines = amortisationSchedule({
      ...terms("equal_installment", 0),
      principalCents: 100_000,
      termMonths: 3,
    });
    expect(lines.map((line) => line.paymentAmount)).toEqual([33_333, 33_333, 33_334]);
  });

  it.each([
    ["2026-01-31", 1, "2026-02-28"],
    ["2026-01-31", 3, "2026-04-30"],
    ["2026-11-15", 2, "2027-01-15"],
  ])("%s plus %i months is %s", (date, months, expected) => {
    expect(addMonths(date, months)).toBe(expected);
  });
});
