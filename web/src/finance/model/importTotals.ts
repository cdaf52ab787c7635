/** A previewed statement row: a spreadsheet's signed amount, or a bank file's positive one with its direction. */
export type ImportRow = { amount: number | string | null; debitCredit: string | null };

export type ImportTotals = { credit: number; debit: number; net: number };

/** An amount as typed or sent; null when it is no number. */
export function readImportAmount(value: number | string | null): number | null {
  if (typeof value === "number") return Number.isFinite(value) ? value : null;
  if (value === null || value.trim() === "") return null;
  const text = value.trim();
  const number = Number(/^-?\d+,\d+$/.test(text) ? text.replace(",", ".") : text);
  return Number.isFinite(number) ? number : null;
}

/**
 * Credit (the non-negative amounts), debit (the negative ones, kept negative) and net of the
 * previewed rows. Spreadsheet amounts are signed; a bank file's count against the balance when the
 * line is not a credit. Amounts that are no number are left out.
 */
export function importTotals(rows: readonly ImportRow[], mode: "columns" | "structured"): ImportTotals {
  let credit = 0;
  let debit = 0;
  for (const row of rows) {
    const amount = readImportAmount(row.amount);
    if (amount === null) continue;
    const signed = mode === "columns" || row.debitCredit === "credit" ? amount : -amount;
    if (signed >= 0) credit += signed;
    else debit += signed;
  }
  return { credit, debit, net: credit + debit };
}
