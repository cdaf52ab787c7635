import type { StoredLedgerAccount } from "../ledger/store.js";
import type { StoredJournalEntry } from "../journals/store.js";
import type { StoredBudgetLine } from "./seed.js";

export type Kind = "income" | "expense";

export type VersusRow = {
  ledgerAccountId: number;
  costCenterId: number | null;
  period: string;
  budget: number;
  actual: number;
  variance: number;
  variancePct: number | null;
  kind: Kind;
};

const round = (value: number) => Math.round(value * 100) / 100;

/** A credit-side profit-and-loss account earns; every other account spends. */
export const kindOf = (account: StoredLedgerAccount | undefined): Kind =>
  account?.balanceSide === "C" ? "income" : "expense";

/**
 * Budget against the posted entries of the fiscal year, per account, cost centre and month.
 * Postings carry no cost centre, so actual figures sit on the rows without one. Variance is
 * actual − budget, and its percentage is of the budget (none for a budget of 0).
 */
export function budgetVersusActual(
  fiscalYear: number | null,
  lines: readonly StoredBudgetLine[],
  entries: readonly StoredJournalEntry[],
  accounts: readonly StoredLedgerAccount[],
): VersusRow[] {
  const rows = new Map<string, VersusRow>();
  const row = (ledgerAccountId: number, costCenterId: number | null, period: string) => {
    const key = `${ledgerAccountId}|${costCenterId ?? ""}|${period}`;
    let found = rows.get(key);
    if (found === undefined) {
      const account = accounts.find((candidate) => candidate.id === ledgerAccountId);
      found = {
        ledgerAccountId,
        costCenterId,
        period,
        budget: 0,
        actual: 0,
        variance: 0,
        variancePct: null,
        kind: kindOf(account),
      };
      rows.set(key, found);
    }
    return found;
  };
  for (const line of lines)
    row(line.ledgerAccountId, line.costCenterId, line.period).budget += line.budgetedAmount;
  for (const entry of entries) {
    if (entry.status !== "posted" || (fiscalYear !== null && !entry.date.startsWith(`${fiscalYear}-`)))
      continue;
    for (const line of entry.lines) {
      const account = accounts.find((candidate) => candidate.id === line.ledgerAccountId);
      if (account === undefined || account.balanceType !== "P") continue;
      const signed = line.amountDcDebit - line.amountDcCredit;
      row(account.id, null, entry.date.slice(0, 7)).actual += kindOf(account) === "income" ? -signed : signed;
    }
  }
  return [...rows.values()]
    .map((entry) => {
      const budget = round(entry.budget);
      const actual = round(entry.actual);
      const variance = round(actual - budget);
      return {
        ...entry,
        budget,
        actual,
        variance,
        variancePct: budget === 0 ? null : Math.round((variance / budget) * 1000) / 10,
      };
    })
    .sort(
      (a, b) =>
        a.period.localeCompare(b.period) ||
        a.ledgerAccountId - b.ledgerAccountId ||
        (a.costCenterId ?? 0) - (b.costCenterId ?? 0),
    );
}
