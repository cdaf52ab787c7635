import { spreadOverDocuments, type OpenAmount } from "./lineSplits";

/** One row of the split table, every field as typed. */
export type SplitRow = {
  key: string;
  amount: string;
  ledgerAccountId: string;
  accountId: string;
  taxCodeId: string;
  description: string;
  moduleLineId: string;
};

/** An empty split row with a random key for the page only. */
export function newSplitRow(fields: Partial<Omit<SplitRow, "key">> = {}): SplitRow {
  return {
    key: Math.random().toString(36).slice(2),
    amount: "",
    ledgerAccountId: "",
    accountId: "",
    taxCodeId: "",
    description: "",
    moduleLineId: "",
    ...fields,
  };
}

type Suggestion = { accountId: string | null; documentIds: readonly string[] };

/**
 * The splits after "Use this": with at most one document the first split takes the account and
 * the document (keeping its amount, else the line's) and the others go; with several, one split
 * per document spreads the line amount over their open amounts.
 */
export function applySuggestion(
  rows: readonly SplitRow[],
  suggestion: Suggestion,
  lineAmount: number,
  documents: readonly OpenAmount[],
): SplitRow[] {
  const accountId = suggestion.accountId ?? "";
  if (suggestion.documentIds.length <= 1) {
    const first = rows[0] ?? newSplitRow();
    return [
      {
        ...first,
        accountId,
        moduleLineId: suggestion.documentIds[0] ?? "",
        amount: first.amount.trim() === "" ? Math.abs(lineAmount).toFixed(2) : first.amount,
      },
    ];
  }
  const ordered = suggestion.documentIds.map(
    (id) => documents.find((document) => document.id === id) ?? { id, amountTotal: 0, amountPayment: 0 },
  );
  return spreadOverDocuments(lineAmount, ordered).map((part) =>
    newSplitRow({ accountId, moduleLineId: part.documentId, amount: part.amount }),
  );
}

/** The n-th split gets the n-th selected document, later splits none; an empty selection changes nothing. */
export function assignDocuments(rows: readonly SplitRow[], selection: readonly string[]): SplitRow[] {
  if (selection.length === 0) return [...rows];
  return rows.map((row, index) => ({ ...row, moduleLineId: selection[index] ?? "" }));
}
