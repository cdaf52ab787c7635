import type { IncomingMessage } from "node:http";
import { companyById } from "../users/store.js";
import { sequenceForDocument, takeNumber } from "../documentSettings/store.js";
import {
  archivedSeed,
  documentSeed,
  paymentSeed,
  type ArchivedDocument,
  type StoredDocument,
  type StoredLine,
  type StoredPayment,
} from "./seed.js";
import { bulkDocuments, listDocumentSeed, listPaymentSeed } from "./listSeed.js";
import { bookedTotals } from "./totals.js";
export { recordDocumentEvent } from "./activity.js";
export { documentListRow } from "./list.js";
export { previewPdf } from "./print.js";
export { readUbl } from "./purchaseImport.js";
export { isSettledQuote } from "./quoteStatus.js";
export { ledgerAccounts, taxCodes, units } from "./referenceSeed.js";
export { productLine } from "./seed.js";
export type { StoredDocument, StoredLine, StoredPayment } from "./seed.js";
export { bookedTotals, lineNet } from "./totals.js";

// The sales and purchase documents, drafts and issued, and the payments booked on them.
let documents: StoredDocument[] = [...documentSeed(), ...listDocumentSeed()];
let payments: StoredPayment[] = [...paymentSeed(), ...listPaymentSeed()];
let archived: ArchivedDocument[] = archivedSeed();
let nextPaymentId = 100;
let nextDocumentId = 5000;

export function resetDocuments(): void {
  documents = [...documentSeed(), ...listDocumentSeed()];
  payments = [...paymentSeed(), ...listPaymentSeed()];
  archived = archivedSeed();
  nextPaymentId = 100;
  nextDocumentId = 5000;
}

export function findDocument(type: string, id: number): StoredDocument | undefined {
  return documents.find((document) => document.type === type && document.id === id);
}

export function documentById(id: number): StoredDocument | undefined {
  return documents.find((document) => document.id === id);
}

export function archivedDocument(id: number): ArchivedDocument | undefined {
  return archived.find((document) => document.id === id);
}

export function documentsOfAccount(type: string, accountId: number): StoredDocument[] {
  return documents.filter((document) => document.type === type && document.accountId === accountId);
}

const cents = (value: number) => Math.round(value * 100) / 100;

/** What has been paid on a document and what is still open. */
export function paidStatus(document: StoredDocument): { paidAmount: number; unpaidAmount: number } {
  const paidAmount = cents(
    payments
      .filter((payment) => payment.documentId === document.id)
      .reduce((sum, payment) => sum + payment.amountPayment, 0),
  );
  return { paidAmount, unpaidAmount: cents(Math.max(0, document.amountTotal - paidAmount)) };
}

export function findPayment(id: number): StoredPayment | undefined {
  return payments.find((payment) => payment.id === id);
}

export function addPayment(fields: Omit<StoredPayment, "id">): StoredPayment {
  const payment = { ...fields, id: ++nextPaymentId };
  payments.push(payment);
  return payment;
}

export function paymentsOf(documentId: number): StoredPayment[] {
  return payments.filter((payment) => payment.documentId === documentId);
}

/** A new, empty draft of a type. */
export function createDraft(type: string, today: string): StoredDocument {
  const document: StoredDocument = {
    id: ++nextDocumentId,
    type,
    documentNumber: "",
    accountId: 0,
    status: 1,
    currency: "EUR",
    amountTotal: 0,
    matchBlockReasons: [],
    dateDocument: today,
    fields: {},
    lines: [],
    sourceInvoiceIds: [],
  };
  documents.push(document);
  return document;
}

export type DocumentWrite = {
  documentNumber: string | null;
  accountId: number | null;
  currency: string | null;
  dateDocument: string;
  fields: Record<string, unknown>;
  lines: StoredLine[];
};

/** Stores the editor's body over a draft; the booked total is the service's own sum. */
export function writeDraft(document: StoredDocument, write: DocumentWrite): StoredDocument {
  document.documentNumber = write.documentNumber ?? document.documentNumber;
  document.accountId = write.accountId ?? 0;
  document.currency = write.currency ?? "EUR";
  document.dateDocument = write.dateDocument;
  document.fields = write.fields;
  document.lines = write.lines;
  document.amountTotal = bookedTotals(write.lines, write.fields).total;
  return document;
}

/** Issues a draft: it keeps a number typed on it, else takes the next of its sequence. */
export function issue(document: StoredDocument): StoredDocument {
  if (document.documentNumber === "") {
    const sequence = sequenceForDocument(document.type, document.fields.sequenceId);
    document.documentNumber = sequence ? takeNumber(sequence) : String(document.id);
  }
  document.status = 2;
  return document;
}

/** Adds `count` issued documents of a type, for long lists; returns how many of the type there are. */
export function addBulkDocuments(type: string, count: number): number {
  const added = bulkDocuments(type, count, nextDocumentId + 1);
  nextDocumentId += count;
  documents.push(...added);
  return documents.filter((document) => document.type === type).length;
}

export function allDocuments(): readonly StoredDocument[] {
  return documents;
}

/** Moves a document to the recycle bin: it is no longer listed or opened. */
export function removeDocument(id: number): boolean {
  const before = documents.length;
  documents = documents.filter((document) => document.id !== id);
  return documents.length < before;
}

/** Removes payments, as when the bank line they came from is unmatched. */
export function removePayments(ids: readonly number[]): void {
  if (ids.length === 0) return;
  payments = payments.filter((payment) => !ids.includes(payment.id));
}

/** Every registered payment. */
export function allPayments(): readonly StoredPayment[] {
  return payments;
}

/** Whether the request works in a company under India's GST (its X-Company-Id header). */
export function isGstCompany(request: IncomingMessage): boolean {
  return companyById(Number(request.headers["x-company-id"]))?.taxRegime === "gst_in";
}

type FinalizeListener = (request: IncomingMessage, document: StoredDocument) => void;
const finalizeListeners: FinalizeListener[] = [];

/** Lets another area act on each document the user finalizes, such as the bank line it was made from. */
export function onDocumentFinalized(listener: FinalizeListener): void {
  finalizeListeners.push(listener);
}

/** Tells the areas listening that the user finalized the document. */
export function documentFinalized(request: IncomingMessage, document: StoredDocument): void {
  for (const listener of finalizeListeners) listener(request, document);
}
