import { describe, expect, it } from "vitest";
import { emptyLoanForm, loanBody, loanFormFromLoan, loanTitle } from "./loanBody";

describe("loanBody", () => {
  it('sends an empty form as nulls, with principal and rate as "0"', () => {
    expect(loanBody(emptyLoanForm)).toEqual({
      reference: null,
      name: null,
      principal: "0",
      annualInterestRate: "0",
      termMonths: null,
      firstPaymentDate: null,
      drawdownDate: null,
      amortisationMethod: "equal_installment",
      liabilityLedgerAccountId: null,
      interestLedgerAccountId: null,
      paymentLedgerAccountId: null,
      note: null,
    });
  });

  it.each([
    [{ principal: "  " }, { principal: "0" }],
    [{ principal: "25000.50" }, { principal: "25000.50" }],
    [{ annualInterestRate: "4.25" }, { annualInterestRate: "4.25" }],
    [{ termMonths: "36" }, { termMonths: 36 }],
    [
      { reference: " LN-1 ", liabilityLedgerAccountId: "9" },
      { reference: "LN-1", liabilityLedgerAccountId: "9" },
    ],
  ])("%j → %j", (change, expected) => {
    expect(loanBody({ ...emptyLoanForm, ...change })).toMatchObject(expected);
  });

  it("starts the edit form from a loan with empty texts for missing values and the term as text", () => {
    const form = loanFormFromLoan({
      reference: null,
      name: "Van",
      principal: "1000",
      annualInterestRate: "5",
      termMonths: 12,
      firstPaymentDate: null,
      amortisationMethod: "equal_principal",
      liabilityLedgerAccountId: 9,
    });
    expect(form).toMatchObject({
      reference: "",
      name: "Van",
      termMonths: "12",
      firstPaymentDate: "",
      drawdownDate: "",
      amortisationMethod: "equal_principal",
      liabilityLedgerAccountId: "9",
      note: "",
    });
    expect(loanBody(form)).toMatchObject({ termMonths: 12, principal: "1000", reference: null });
  });
});

describe("loanTitle", () => {
  it.each([
    [{ id: "1", reference: "LN-1", name: "Van" }, "LN-1"],
    [{ id: "1", reference: null, name: "Van" }, "Van"],
    [{ id: "3f2a9c1e-77aa-4b1c", reference: "", name: null }, "3f2a9c1e"],
  ])("%j is listed as %s", (loan, expected) => {
    expect(loanTitle(loan)).toBe(expected);
  });
});
