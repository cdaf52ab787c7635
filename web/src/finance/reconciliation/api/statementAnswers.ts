import type { z } from "zod";

/**
 * Quick readers for the two big answers of a statement page (thousands of lines and entries).
 * Each item already in the schema's own output shape is copied field by field; any other item is
 * read by the schema, so the result is always what the schema alone would give, only without
 * running it over every item of a well-formed answer.
 */

type Fields = Record<string, unknown>;

const isRecord = (value: unknown): value is Fields => typeof value === "object" && value !== null;
const isText = (value: unknown): value is string | null | undefined =>
  value === undefined || value === null || typeof value === "string";
const isId = (value: unknown): value is string | number =>
  typeof value === "string" || (typeof value === "number" && Number.isFinite(value));
const isAmount = (value: unknown): value is number | null | undefined =>
  value === undefined || value === null || (typeof value === "number" && Number.isFinite(value));
const text = (value: string | null | undefined) => value ?? null;
const amount = (value: number | null | undefined) => value ?? null;

/** Marks an item the quick path leaves to the schema. */
const other = Symbol("other");
type Quick<T> = T | typeof other;

function quickHints(value: unknown): Quick<{ accountRef: string | null; receiptRef: string | null }> {
  if (value === undefined || value === null) return { accountRef: null, receiptRef: null };
  if (!isRecord(value) || !isText(value.accountRef) || !isText(value.receiptRef)) return other;
  return { accountRef: text(value.accountRef), receiptRef: text(value.receiptRef) };
}

/** A statement line in the line schema's output shape, or `other`. */
export function quickLine(value: unknown) {
  if (!isRecord(value)) return other;
  const { id, date, contraAccountName, contraAccountNumber, description, debitCredit } = value;
  const { ledgerAccountCode, ledgerAccountName } = value;
  if (!isId(id) || (debitCredit !== "debit" && debitCredit !== "credit") || !isAmount(value.amount))
    return other;
  if (!isText(date) || !isText(contraAccountName) || !isText(contraAccountNumber) || !isText(description)) {
    return other;
  }
  if (!isText(ledgerAccountCode) || !isText(ledgerAccountName)) return other;
  const hints = quickHints(value.hints);
  if (hints === other) return other;
  return {
    id: String(id),
    date: text(date),
    contraAccountName: text(contraAccountName),
    contraAccountNumber: text(contraAccountNumber),
    description: text(description),
    debitCredit,
    amount: amount(value.amount),
    ledgerAccountCode: text(ledgerAccountCode),
    ledgerAccountName: text(ledgerAccountName),
    hints,
  };
}

const bands = new Set(["ready", "suggested", "review", "matched"]);

function quickDocuments(value: unknown) {
  if (!Array.isArray(value)) return other;
  const documents = [];
  for (const document of value as unknown[]) {
    if (!isRecord(document) || !isId(document.id) || typeof document.documentType !== "string") return other;
    if (!isText(document.number) || !isAmount(document.amount)) return other;
    documents.push({
      id: String(document.id),
      documentType: document.documentType,
      number: text(document.number),
      amount: amount(document.amount),
    });
  }
  return documents;
}

function quickReconciledTo(value: unknown) {
  if (value === undefined || value === null) return null;
  if (!isRecord(value) || !isText(value.accountName)) return other;
  const accountId = value.accountId;
  if (!(accountId === undefined || accountId === null || isId(accountId))) return other;
  const documents = quickDocuments(value.documents);
  if (documents === other) return other;
  return {
    accountId: accountId === undefined || accountId === null ? null : String(accountId),
    accountName: text(value.accountName),
    documents,
  };
}

function quickSuggestion(value: unknown) {
  if (value === undefined || value === null) return null;
  if (!isRecord(value) || !isText(value.accountName) || !isText(value.reason)) return other;
  const count = value.documentCount;
  if (typeof count !== "number" || !Number.isFinite(count)) return other;
  return { accountName: text(value.accountName), documentCount: count, reason: text(value.reason) };
}

function quickLedgerSuggestion(value: unknown) {
  if (value === undefined || value === null) return null;
  if (!isRecord(value) || !isId(value.ledgerAccountId) || !isText(value.reason)) return other;
  if (!isText(value.ledgerAccountCode) || !isText(value.ledgerAccountName)) return other;
  return {
    ledgerAccountId: String(value.ledgerAccountId),
    ledgerAccountCode: text(value.ledgerAccountCode),
    ledgerAccountName: text(value.ledgerAccountName),
    reason: text(value.reason),
  };
}

/** A reconciliation entry in the entry schema's output shape, or `other`. */
export function quickEntry(value: unknown) {
  if (!isRecord(value) || typeof value.band !== "string" || !bands.has(value.band)) return other;
  const reconciledTo = quickReconciledTo(value.reconciledTo);
  const suggestion = quickSuggestion(value.suggestion);
  const ledgerSuggestion = quickLedgerSuggestion(value.ledgerSuggestion);
  if (reconciledTo === other || suggestion === other || ledgerSuggestion === other) return other;
  return {
    band: value.band as "ready" | "suggested" | "review" | "matched",
    reconciledTo,
    suggestion,
    ledgerSuggestion,
  };
}

/** Thrown inside a reader when one item fails its schema, so that the whole list takes its fallback. */
class ItemRefused extends Error {}

function itemOf<S extends z.ZodType>(
  value: unknown,
  quick: (value: unknown) => unknown,
  schema: S,
): z.output<S> {
  const fast = quick(value);
  if (fast !== other) return fast as z.output<S>;
  const parsed = schema.safeParse(value);
  if (!parsed.success) throw new ItemRefused();
  return parsed.data;
}

/** `z.array(schema).catch([])`, read quickly: a non-array or one refused item gives []. */
export function readArray<S extends z.ZodType>(
  value: unknown,
  quick: (value: unknown) => unknown,
  schema: S,
): z.output<S>[] {
  if (!Array.isArray(value)) return [];
  try {
    return (value as unknown[]).map((item) => itemOf(item, quick, schema));
  } catch (error) {
    if (error instanceof ItemRefused) return [];
    throw error;
  }
}

/** `z.record(z.string(), schema).catch({})`, read quickly: a non-object or one refused item gives {}. */
export function readRecord<S extends z.ZodType>(
  value: unknown,
  quick: (value: unknown) => unknown,
  schema: S,
): Record<string, z.output<S>> {
  if (!isRecord(value) || Array.isArray(value)) return {};
  const result: Record<string, z.output<S>> = {};
  try {
    for (const key of Object.keys(value)) result[key] = itemOf(value[key], quick, schema);
  } catch (error) {
    if (error instanceof ItemRefused) return {};
    throw error;
  }
  return result;
}
