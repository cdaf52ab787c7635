import { sendError, sendJson } from "../../http/respond.js";
import type { Route } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import type { SettingsRecord } from "./seed.js";
import { recordsOf } from "./store.js";

/** The sequence type that numbers each document type. */
const sequenceTypeOfDocument: Record<string, string> = {
  invoice: "invoice",
  recurringInvoice: "invoice",
  proformaInvoice: "invoice",
  quote: "quote",
  orderConfirmation: "quote",
  creditNote: "creditNote",
  debitNote: "creditNote",
  paymentReminder: "creditNote",
  purchase: "purchase",
  recurringPurchase: "purchase",
  consignment: "purchase",
  purchaseDebitNote: "purchase",
  purchaseCreditNote: "purchase",
  purchaseOrder: "purchaseOrder",
  packingNote: "packingNote",
};

/** A sequence as the document editor offers it. */
export type OfferedSequence = { id: string; label: string };

/** The sequences that can number a document type, the default one first. */
export function sequencesForDocument(documentType: string): SettingsRecord[] {
  const sequenceType = sequenceTypeOfDocument[documentType];
  if (sequenceType === undefined) return [];
  const rows = recordsOf("sequenceNumbers").filter((row) => row.sequenceType === sequenceType);
  return [...rows.filter((row) => row.isDefault === true), ...rows.filter((row) => row.isDefault !== true)];
}

/** The sequence a document takes its number from: the chosen one when it may, else the default. */
export function sequenceForDocument(documentType: string, chosenId: unknown): SettingsRecord | undefined {
  const offered = sequencesForDocument(documentType);
  const chosen = chosenId === null || chosenId === undefined ? "" : String(chosenId as string | number);
  return offered.find((row) => String(row.id) === chosen) ?? offered[0];
}

/** The counter value a sequence issues next: one above its current number, never below its start. */
export function nextCounter(sequence: SettingsRecord): number {
  const current = typeof sequence.numberCurrent === "number" ? sequence.numberCurrent : 0;
  const start = Number.parseInt(String(sequence.numberStart as string), 10);
  return Math.max(current + 1, Number.isFinite(start) ? start : 1);
}

/** A counter value written in the sequence's format; the start's digits give the least width. */
export function formatSequenceNumber(
  sequence: SettingsRecord,
  counter: number,
  now: Date = new Date(),
): string {
  const width = String(sequence.numberStart ?? "").length;
  const format = typeof sequence.sequenceFormat === "string" ? sequence.sequenceFormat : "[number]";
  return format
    .replaceAll("[sign]", typeof sequence.sign === "string" ? sequence.sign : "")
    .replaceAll("[year]", String(now.getFullYear()))
    .replaceAll("[number]", String(counter).padStart(width, "0"));
}

/** The next number of a sequence without taking it. */
export function peekNumber(sequence: SettingsRecord): string {
  return formatSequenceNumber(sequence, nextCounter(sequence));
}

/** Takes the next number of a sequence: its current number moves on. */
export function takeNumber(sequence: SettingsRecord): string {
  const counter = nextCounter(sequence);
  sequence.numberCurrent = counter;
  return formatSequenceNumber(sequence, counter);
}

export function offeredSequence(sequence: SettingsRecord): OfferedSequence {
  return { id: String(sequence.id), label: String(sequence.name as string) };
}

/** The default sequence of a record type (the default one first, else the first), or of the fallback type. */
function sequenceOfType(type: string, fallback: string): SettingsRecord | undefined {
  for (const wanted of [type, fallback]) {
    if (wanted === "") continue;
    const rows = recordsOf("sequenceNumbers").filter((row) => row.sequenceType === wanted);
    const found = rows.find((row) => row.isDefault === true) ?? rows[0];
    if (found) return found;
  }
  return undefined;
}

/** The number field's next number: of the chosen sequence, else the type's default; at a wanted counter when given. */
export const sequenceNextRoute: Route = {
  method: "GET",
  path: "/api/v1/sequence-numbers/next",
  handler: (context) => {
    if (requireUser(context) === null) return;
    const query = context.url.searchParams;
    const chosen = query.get("sequenceId") ?? "";
    const sequence =
      (chosen === "" ? undefined : recordsOf("sequenceNumbers").find((row) => String(row.id) === chosen)) ??
      sequenceOfType(query.get("type") ?? "", query.get("fallback") ?? "");
    if (sequence === undefined) {
      sendError(context.response, 404, "There is no number sequence for this type.");
      return;
    }
    const baseNext = nextCounter(sequence);
    const wanted = Number.parseInt(query.get("value") ?? "", 10);
    const value = Number.isFinite(wanted) && wanted >= 1 ? wanted : baseNext;
    sendJson(context.response, 200, {
      number: formatSequenceNumber(sequence, value),
      value,
      baseNext,
      sequenceId: sequence.id,
    });
  },
};
