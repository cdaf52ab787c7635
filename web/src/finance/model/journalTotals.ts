/** A journal line's amounts as the editor holds them: numbers, or text that may not be one. */
export type AmountLine = {
  amountDcDebit: number | string;
  amountDcCredit: number | string;
  ledgerAccountId?: unknown;
};

const amountOf = (value: number | string): number => {
  const number = typeof value === "number" ? value : Number(value);
  return Number.isFinite(number) ? number : 0;
};

export type JournalTotals = { debit: number; credit: number; difference: number; balanced: boolean };

/** Debit and credit totals; balanced when there is a debit and the two differ by less than half a cent. */
export function journalTotals(lines: readonly AmountLine[]): JournalTotals {
  const debit = lines.reduce((sum, line) => sum + amountOf(line.amountDcDebit), 0);
  const credit = lines.reduce((sum, line) => sum + amountOf(line.amountDcCredit), 0);
  const difference = debit - credit;
  // Sums of decimal amounts carry binary noise: 100.005 − 100 comes out just under 0.005.
  return { debit, credit, difference, balanced: debit > 0 && Math.abs(difference) < 0.005 - 1e-9 };
}

/** Whether any line has its ledger account chosen. */
export function anyLineHasAccount(lines: readonly AmountLine[]): boolean {
  return lines.some(
    (line) =>
      line.ledgerAccountId !== null && line.ledgerAccountId !== undefined && line.ledgerAccountId !== "",
  );
}
