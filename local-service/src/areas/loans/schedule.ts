// Amortisation arithmetic of a loan in whole cents.

export type AmortisationMethod = "equal_installment" | "equal_principal";

export type ScheduleLine = {
  periodNumber: number;
  dueDate: string;
  /** Cents. */
  openingBalance: number;
  paymentAmount: number;
  interestAmount: number;
  principalAmount: number;
  closingBalance: number;
};

export type ScheduleTerms = {
  principalCents: number;
  annualRatePercent: number;
  termMonths: number;
  firstPaymentDate: string;
  method: AmortisationMethod;
};

const roundCents = (value: number) => Math.sign(value) * Math.round(Math.abs(value) + 1e-7);

/** The date `months` months after an ISO date, on the same day or the month's last day when shorter. */
export function addMonths(date: string, months: number): string {
  const [year = 1970, month = 1, day = 1] = date.split("-").map(Number);
  const target = new Date(Date.UTC(year, month - 1 + months, 1));
  const lastDay = new Date(Date.UTC(target.getUTCFullYear(), target.getUTCMonth() + 1, 0)).getUTCDate();
  target.setUTCDate(Math.min(day, lastDay));
  return target.toISOString().slice(0, 10);
}

/**
 * The monthly instalments: a twelfth of the annual rate each month, interest rounded to the cent
 * on the opening balance; the last instalment repays whatever principal is left.
 */
export function amortisationSchedule(terms: ScheduleTerms): ScheduleLine[] {
  const { principalCents, termMonths } = terms;
  const rate = terms.annualRatePercent / 100 / 12;
  const equalPayment =
    rate === 0
      ? principalCents / termMonths
      : (principalCents * rate) / (1 - Math.pow(1 + rate, -termMonths));
  const payment = roundCents(equalPayment);
  const equalPrincipal = roundCents(principalCents / termMonths);
  const lines: ScheduleLine[] = [];
  let balance = principalCents;
  for (let period = 1; period <= termMonths; period += 1) {
    const interest = roundCents(balance * rate);
    const last = period === termMonths;
    let principal = terms.method === "equal_installment" ? Math.max(payment - interest, 0) : equalPrincipal;
    if (last || principal > balance) principal = balance;
    lines.push({
      periodNumber: period,
      dueDate: addMonths(terms.firstPaymentDate, period - 1),
      openingBalance: balance,
      paymentAmount: principal + interest,
      interestAmount: interest,
      principalAmount: principal,
      closingBalance: balance - principal,
    });
    balance -= principal;
  }
  return lines;
}
