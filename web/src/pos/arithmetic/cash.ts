import { roundMoney } from "../../foundation/format/money";

export type CashRounding = { increment: number | null; mode: "nearest" | "down" };

/**
 * Rounds a cash amount to the register's step. "down" takes the multiple at or below the amount
 * (a sale is rounded down, a refund to the larger refund); "nearest" sends halves away from zero.
 */
export function roundCash(amount: number, rounding: CashRounding): number {
  if (rounding.increment === null) return roundMoney(amount);
  const n = Math.round(Math.abs(amount) * 100);
  const r = Math.round(rounding.increment * 100);
  if (r <= 0) return roundMoney(amount);
  let cents: number;
  if (rounding.mode === "down") cents = amount >= 0 ? Math.floor(n / r) * r : Math.ceil(n / r) * r;
  else cents = Math.floor((n + Math.floor(r / 2)) / r) * r;
  if (cents === 0) return 0;
  return (amount < 0 ? -cents : cents) / 100;
}

/** The change to hand back, or null when the tendered cash does not cover what is due. */
export function changeDue(due: number, tendered: number): number | null {
  const change = roundMoney(tendered - due);
  return change < 0 ? null : change;
}

/** What a refund pays out and the cash rounding it makes. */
export function refundCashPart(
  total: number,
  method: string,
  rounding: CashRounding,
): { amount: number; cashRounding: number } {
  if (method !== "cash") return { amount: roundMoney(total), cashRounding: 0 };
  const amount = roundCash(total, rounding);
  return { amount, cashRounding: roundMoney(amount - total) };
}
