import { formatNumber, readNumber } from "../../foundation/format/numberFormat";

// What the GST pages make of the service's figures: amounts, places of supply, the original
// invoice of a credit note and the drafts the GSTR-2B page may still create.

/** A money text in the user's number format with two decimals; an unreadable one as 0. */
export function gstAmount(value: string | number | null | undefined): string {
  return formatNumber(readNumber(value) ?? 0, 2);
}

/** An amount in rupees as the GSTR-2B page writes it. */
export function rupees(value: string | number | null | undefined): string {
  return `₹${gstAmount(value)}`;
}

/** A rate or quantity as the plain number of its text. */
export function plainNumber(value: string | null | undefined): string {
  const number = readNumber(value);
  return number === null ? "—" : String(number);
}

/** The state code, " — " and the state's name; the name alone without a code. */
export function placeOfSupplyText(code: string | null, name?: string | null): string {
  if (code && name) return `${code} — ${name}`;
  return name || code || "—";
}

/** The original invoice of a credit note: its number and, when known, its date in brackets. */
export function originalInvoiceText(
  number: string | null,
  date: string | null,
  formatDate: (date: string) => string,
): string {
  if (!number) return "—";
  return date ? `${number} (${formatDate(date)})` : number;
}

export type EntryKind = "invoice" | "credit" | "debit" | "import";

type KeyedEntry = { kind: EntryKind; supplierGstin: string | null; number: string };

/** The key a filed entry's draft is kept under. */
export function entryKey(entry: KeyedEntry): string {
  return [entry.kind, entry.supplierGstin ?? "", entry.number].join("|");
}

/** The entries that can still get a draft, in list order: not an import and no draft yet. */
export function draftableEntries<Entry extends KeyedEntry>(
  entries: readonly Entry[],
  drafts: ReadonlyMap<string, unknown>,
): Entry[] {
  return entries.filter((entry) => entry.kind !== "import" && !drafts.has(entryKey(entry)));
}

/** Whether the card offers to create several drafts at once: more than one entry can get one. */
export function offersBulkDrafts(
  entries: readonly KeyedEntry[],
  drafts: ReadonlyMap<string, unknown>,
): boolean {
  return draftableEntries(entries, drafts).length > 1;
}

const kindsOfDocumentType: Record<string, EntryKind> = {
  purchase: "invoice",
  purchaseCreditNote: "credit",
  purchaseDebitNote: "debit",
};

/** The kind of a purchase document of the books. */
export function kindOfDocumentType(documentType: string): EntryKind {
  return kindsOfDocumentType[documentType] ?? "invoice";
}

/** "2 × ecom, 1 × impgsez": the sections the check left out with their counts. */
export function skippedSections(skipped: Record<string, number>): string {
  return Object.entries(skipped)
    .map(([section, count]) => `${count} × ${section}`)
    .join(", ");
}
