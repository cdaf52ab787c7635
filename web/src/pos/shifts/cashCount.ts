/** Counting the drawer: notes and coins per currency, the counted total and its difference. */
import { roundMoney } from "../../foundation/format/money";

const denominationsByCurrency: Record<string, number[]> = {
  USD: [100, 50, 20, 10, 5, 1, 0.25, 0.1, 0.05, 0.01],
  CAD: [100, 50, 20, 10, 5, 2, 1, 0.25, 0.1, 0.05],
  EUR: [100, 50, 20, 10, 5, 2, 1, 0.5, 0.2, 0.1, 0.05, 0.02, 0.01],
  GBP: [50, 20, 10, 5, 2, 1, 0.5, 0.2, 0.1, 0.05, 0.02, 0.01],
  CHF: [200, 100, 50, 20, 10, 5, 2, 1, 0.5, 0.2, 0.1, 0.05],
  AUD: [100, 50, 20, 10, 5, 2, 1, 0.5, 0.2, 0.1, 0.05],
  INR: [500, 200, 100, 50, 20, 10, 5, 2, 1],
};
const otherDenominations = [100, 50, 20, 10, 5, 2, 1, 0.5, 0.2, 0.1, 0.05, 0.01];

export function cashDenominations(currency: string): number[] {
  return denominationsByCurrency[currency.toUpperCase()] ?? otherDenominations;
}

/** Pieces counted per denomination, keyed by the denomination as text. */
export type CashCount = Record<string, number>;

export function cashCountTotal(count: CashCount): number {
  let cents = 0;
  for (const [denomination, pieces] of Object.entries(count)) {
    if (!Number.isFinite(pieces) || pieces <= 0) continue;
    cents += Math.round(Number(denomination) * 100) * Math.trunc(pieces);
  }
  return cents / 100;
}

export type CashDifference = { difference: number; tone: "even" | "short" | "over"; needsApproval: boolean };

export function cashDifference(expected: number, counted: number, largest: number | null): CashDifference {
  const d = roundMoney(counted - expected);
  const even = Math.abs(d) < 0.005;
  return {
    difference: even ? 0 : d,
    tone: even ? "even" : d < 0 ? "short" : "over",
    needsApproval: largest !== null && Math.abs(d) > largest + 0.005,
  };
}

/** A typed amount with a comma taken as the decimal point; null when it is no number. */
export function readTypedAmount(text: string): number | null {
  const trimmed = text.trim().replace(",", ".");
  if (trimmed === "") return null;
  const value = Number(trimmed);
  return Number.isFinite(value) ? value : null;
}

/** The movement is larger than the register allows without a manager. */
export function movementNeedsManager(amount: number, largest: number | null): boolean {
  return largest !== null && amount > largest + 0.005;
}
