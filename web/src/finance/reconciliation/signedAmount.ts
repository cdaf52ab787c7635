import { formatNumber } from "../../foundation/format/numberFormat";

/** "-" for money out, "+" for money in, then the absolute amount with two decimals; "—" without one. */
export function signedAmount(amount: number | null, debitCredit: "debit" | "credit"): string {
  if (amount === null) return "—";
  return `${debitCredit === "debit" ? "-" : "+"}${formatNumber(Math.abs(amount), 2)}`;
}
