import type { AmortisationMethod } from "./schedule.js";

export type StoredScheduleLine = {
  id: number;
  periodNumber: number;
  dueDate: string;
  /** Cents. */
  openingBalance: number;
  paymentAmount: number;
  interestAmount: number;
  principalAmount: number;
  closingBalance: number;
  status: "scheduled" | "posted";
};

export type StoredLoan = {
  id: number;
  reference: string | null;
  name: string | null;
  /** Decimal texts as the form sent them. */
  principal: string;
  annualInterestRate: string;
  termMonths: number | null;
  firstPaymentDate: string | null;
  drawdownDate: string | null;
  amortisationMethod: AmortisationMethod;
  liabilityLedgerAccountId: number | null;
  interestLedgerAccountId: number | null;
  paymentLedgerAccountId: number | null;
  note: string | null;
  status: "draft" | "active" | "closed";
  drawdownPosted: boolean;
  schedule: StoredScheduleLine[];
};

/** Seeded ledger accounts of the standard chart: long-term loans, bank charges, bank current account. */
export const loanAccountIds = { liability: 9, interest: 34, bank: 11 };

/** Two drafts of the demo company: a van finance with its accounts, a shareholder loan without. */
export function seedLoans(): StoredLoan[] {
  return [
    {
      id: 1,
      reference: "LN-2026-01",
      name: "Harrow Bank — van finance",
      principal: "24000.00",
      annualInterestRate: "6",
      termMonths: 24,
      firstPaymentDate: "2026-02-01",
      drawdownDate: "2026-01-05",
      amortisationMethod: "equal_installment",
      liabilityLedgerAccountId: loanAccountIds.liability,
      interestLedgerAccountId: loanAccountIds.interest,
      paymentLedgerAccountId: loanAccountIds.bank,
      note: null,
      status: "draft",
      drawdownPosted: false,
      schedule: [],
    },
    {
      id: 2,
      reference: null,
      name: "Shareholder loan",
      principal: "12000.00",
      annualInterestRate: "4",
      termMonths: 12,
      firstPaymentDate: "2026-03-31",
      drawdownDate: null,
      amortisationMethod: "equal_principal",
      liabilityLedgerAccountId: null,
      interestLedgerAccountId: null,
      paymentLedgerAccountId: null,
      note: "Repaid monthly from the trading account.",
      status: "draft",
      drawdownPosted: false,
      schedule: [],
    },
  ];
}
