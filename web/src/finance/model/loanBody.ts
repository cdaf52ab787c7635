export type AmortisationMethod = "equal_installment" | "equal_principal";

/** The loan form's values, all as the fields hold them. */
export type LoanFormValues = {
  reference: string;
  name: string;
  principal: string;
  annualInterestRate: string;
  termMonths: string;
  firstPaymentDate: string;
  drawdownDate: string;
  amortisationMethod: AmortisationMethod;
  liabilityLedgerAccountId: string;
  interestLedgerAccountId: string;
  paymentLedgerAccountId: string;
  note: string;
};

export type LoanBody = {
  reference: string | null;
  name: string | null;
  principal: string;
  annualInterestRate: string;
  termMonths: number | null;
  firstPaymentDate: string | null;
  drawdownDate: string | null;
  amortisationMethod: AmortisationMethod;
  liabilityLedgerAccountId: string | null;
  interestLedgerAccountId: string | null;
  paymentLedgerAccountId: string | null;
  note: string | null;
};

export const emptyLoanForm: LoanFormValues = {
  reference: "",
  name: "",
  principal: "",
  annualInterestRate: "",
  termMonths: "",
  firstPaymentDate: "",
  drawdownDate: "",
  amortisationMethod: "equal_installment",
  liabilityLedgerAccountId: "",
  interestLedgerAccountId: "",
  paymentLedgerAccountId: "",
  note: "",
};

type StoredLoanFields = { [Field in keyof LoanFormValues]?: string | number | null } & {
  amortisationMethod?: AmortisationMethod;
};

/** The form started from a stored loan: missing values as empty texts, the term as text. */
export function loanFormFromLoan(loan: StoredLoanFields): LoanFormValues {
  const text = (field: keyof LoanFormValues) => {
    const value = loan[field];
    return value === null || value === undefined ? "" : String(value);
  };
  return {
    reference: text("reference"),
    name: text("name"),
    principal: text("principal"),
    annualInterestRate: text("annualInterestRate"),
    termMonths: text("termMonths"),
    firstPaymentDate: text("firstPaymentDate"),
    drawdownDate: text("drawdownDate"),
    amortisationMethod: loan.amortisationMethod ?? "equal_installment",
    liabilityLedgerAccountId: text("liabilityLedgerAccountId"),
    interestLedgerAccountId: text("interestLedgerAccountId"),
    paymentLedgerAccountId: text("paymentLedgerAccountId"),
    note: text("note"),
  };
}

const orNull = (value: string) => (value.trim() === "" ? null : value.trim());

/** The body of a create or change: empty texts as null, principal and rate as typed or "0", the term as a number. */
export function loanBody(values: LoanFormValues): LoanBody {
  const term = values.termMonths.trim();
  return {
    reference: orNull(values.reference),
    name: orNull(values.name),
    principal: values.principal.trim() === "" ? "0" : values.principal.trim(),
    annualInterestRate: values.annualInterestRate.trim() === "" ? "0" : values.annualInterestRate.trim(),
    termMonths: term === "" ? null : Number(term),
    firstPaymentDate: orNull(values.firstPaymentDate),
    drawdownDate: orNull(values.drawdownDate),
    amortisationMethod: values.amortisationMethod,
    liabilityLedgerAccountId: orNull(values.liabilityLedgerAccountId),
    interestLedgerAccountId: orNull(values.interestLedgerAccountId),
    paymentLedgerAccountId: orNull(values.paymentLedgerAccountId),
    note: orNull(values.note),
  };
}

/** How the list names a loan: the reference, else the name, else the start of its id. */
export function loanTitle(loan: { id: string; reference: string | null; name: string | null }): string {
  return loan.reference || loan.name || loan.id.slice(0, 8);
}
