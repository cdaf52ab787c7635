type Texts = { suggestedAccount: string };

type Entry = {
  band: string;
  reconciledTo: { accountName: string | null; documents: { number: string | null }[] } | null;
  suggestion: { accountName: string | null; reason: string | null } | null;
  ledgerSuggestion: {
    ledgerAccountCode: string | null;
    ledgerAccountName: string | null;
    reason: string | null;
  } | null;
  ledgerAccountCode: string | null;
  ledgerAccountName: string | null;
};

/** What the service makes of a transaction, as one text and the reason behind it. */
export type Reading = { text: string; reason: string | null };

const present = (part: string | null | undefined): part is string =>
  part !== null && part !== undefined && part !== "";
const ledgerText = (code: string | null, name: string | null) => [code, name].filter(present).join(" – ");

/**
 * A matched transaction names its account and documents (else the ledger account it was booked to);
 * an open one its suggested account with the reason, else the remembered ledger account; else "—".
 */
export function whatWeThink(entry: Entry, texts: Texts): Reading {
  if (entry.band === "matched") {
    const parts = [
      entry.reconciledTo?.accountName,
      ...(entry.reconciledTo?.documents ?? []).map((document) => document.number),
    ].filter(present);
    const text =
      parts.length > 0 ? parts.join(", ") : ledgerText(entry.ledgerAccountCode, entry.ledgerAccountName);
    return { text: text || "—", reason: null };
  }
  if (entry.suggestion !== null) {
    return { text: entry.suggestion.accountName || texts.suggestedAccount, reason: entry.suggestion.reason };
  }
  if (entry.ledgerSuggestion !== null) {
    const suggestion = entry.ledgerSuggestion;
    return {
      text: ledgerText(suggestion.ledgerAccountCode, suggestion.ledgerAccountName) || "—",
      reason: suggestion.reason,
    };
  }
  return { text: "—", reason: null };
}
