export type LoanMethod = "equal_installment" | "equal_principal";
export type LoanRow = {
  period: number;
  payment: number;
  interest: number;
  principal: number;
  closingBalance: number;
};
export type LoanAnswer = {
  monthlyPayment: number;
  totalInterest: number;
  totalPaid: number;
  currency: string;
  schedule: LoanRow[];
};

const cents = (value: number) => Math.round((value + Number.EPSILON * Math.abs(value)) * 100) / 100;

/** A typed amount with its separators dropped; null when it is not one plain number. */
export function readTypedNumber(value: unknown): number | null {
  if (typeof value === "number") return Number.isFinite(value) ? value : null;
  if (typeof value !== "string") return null;
  const text = value.replace(/[,\s]/g, "");
  if (!/^[+-]?(?:\d+\.?\d*|\.\d+)$/.test(text)) return null;
  return Number(text);
}

/**
 * A monthly schedule at a nominal yearly rate divided by twelve. Each row is in cents; the last
 * row pays what is left, so the loan always closes at zero.
 */
export function loanSchedule(
  principal: number,
  annualRatePercent: number,
  months: number,
  method: LoanMethod,
  currency: string,
): LoanAnswer {
  const monthlyRate = annualRatePercent / 100 / 12;
  const level =
    monthlyRate === 0
      ? principal / months
      : (principal * monthlyRate) / (1 - Math.pow(1 + monthlyRate, -months));
  const schedule: LoanRow[] = [];
  let balance = cents(principal);
  for (let period = 1; period <= months; period += 1) {
    const interest = cents(balance * monthlyRate);
    let part = method === "equal_installment" ? cents(level) - interest : cents(principal / months);
    if (period === months || part > balance) part = balance;
    balance = cents(balance - part);
    schedule.push({
      period,
      payment: cents(part + interest),
      interest,
      principal: cents(part),
      closingBalance: balance,
    });
  }
  const totalInterest = cents(schedule.reduce((sum, row) => sum + row.interest, 0));
  return {
    monthlyPayment: schedule[0]?.payment ?? 0,
    totalInterest,
    totalPaid: cents(principal + totalInterest),
    currency,
    schedule,
  };
}
