/** The English default names of the journal types. */
export const journalTypeDefaults: Record<string, string> = {
  sales: "Sales",
  purchases: "Purchases",
  bank: "Bank",
  cash: "Cash",
  general: "General",
};

type Translate = (key: string, fallback: string) => string;

/**
 * A journal's shown name: its own name when it differs from its type's English default, else
 * the translated type name, else the type itself, "—" without either.
 */
export function journalLabel(
  name: string | null | undefined,
  type: string | null | undefined,
  t: Translate,
): string {
  const fallback = type ? journalTypeDefaults[type] : undefined;
  if (name && name !== fallback) return name;
  if (type && fallback !== undefined) return t(`label.journal_${type}`, fallback);
  return type || name || "—";
}

const sourceDefaults: Record<string, [key: string, text: string]> = {
  "": ["label.source_none", "No source"],
  manual: ["label.source_manual", "Manual"],
  payment: ["label.source_payment", "Payment"],
  bankStatementLine: ["label.source_bank_line", "Bank line"],
};

/** A source type's label; other values split into words at capitals and underscores, capitalised. */
export function sourceLabel(sourceType: string | null | undefined, t: Translate): string {
  const known = sourceDefaults[sourceType ?? ""];
  if (known) return t(known[0], known[1]);
  const words = (sourceType ?? "")
    .replace(/([a-z0-9])([A-Z])/g, "$1 $2")
    .replace(/_+/g, " ")
    .trim()
    .toLowerCase();
  return words.charAt(0).toUpperCase() + words.slice(1);
}

/** The editor type a journal entry's source document opens in: purchases open as purchases. */
export function sourceDocumentType(journalType: string | null | undefined): "purchase" | "invoice" {
  return journalType === "purchases" ? "purchase" : "invoice";
}
