// Sums of a document's journal, read as plain decimal numbers.

type Amount = string | number | null | undefined;

/** A journal amount as a number; empty or unreadable counts as 0. */
export function journalAmount(value: Amount): number {
  if (value === null || value === undefined) return 0;
  const number = typeof value === "number" ? value : Number(value.trim());
  return Number.isFinite(number) && !(typeof value === "string" && value.trim() === "") ? number : 0;
}

/** Debit and credit over all rows, summed in cents so that decimals add up exactly. */
export function journalTotals(rows: ReadonlyArray<{ debit: Amount; credit: Amount }>): {
  debit: number;
  credit: number;
} {
  const cents = (pick: (row: { debit: Amount; credit: Amount }) => Amount) =>
    rows.reduce((sum, row) => sum + Math.round(journalAmount(pick(row)) * 100), 0) / 100;
  return { debit: cents((row) => row.debit), credit: cents((row) => row.credit) };
}
