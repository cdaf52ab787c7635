import type { IncomingMessage } from "node:http";
import { findAccount, searchAccounts } from "../accounts/store.js";
import { recordDocumentEvent } from "../documents/store.js";
import { readUbl } from "../documents/store.js";
import { productLine } from "../documents/store.js";
import { allDocuments, createDraft } from "../documents/store.js";
import { inboxSeed, readingMs, type StoredAttachment, type StoredEmail } from "./inboxSeed.js";

export type InboxBook = {
  emails: StoredEmail[];
  /** When the e-mails that arrived last are read (ms since the epoch). */
  readAt: number;
};

const books = new Map<number, InboxBook>();

/** The bills inbox of the request's working company, seeded on first use. */
export function inboxOf(request: IncomingMessage, now = Date.now()): InboxBook {
  const companyId = Number(request.headers["x-company-id"]) || 0;
  let book = books.get(companyId);
  if (book === undefined) {
    book = { emails: inboxSeed(), readAt: now + readingMs };
    books.set(companyId, book);
  }
  return book;
}

export function resetInbox(): void {
  books.clear();
}

/** The account of a supplier of this name, else 0 (a draft without a supplier). */
function supplierOf(name: string | null): number {
  if (!name) return 0;
  const match = searchAccounts(name, "supplier", 10).find(
    (account) => account.companyName.toLowerCase() === name.toLowerCase(),
  );
  return match?.id ?? 0;
}

/** Reads one attachment into a draft purchase, or says why it was not. */
function readAttachment(attachment: StoredAttachment, fallbackSupplierId: number): void {
  const invoice = attachment.contentType === "application/xml" ? readUbl(attachment.content) : null;
  if (invoice === null) {
    attachment.outcome = "skipped";
    attachment.message = "Not an invoice file.";
    return;
  }
  const accountId = supplierOf(invoice.supplierName) || fallbackSupplierId;
  const earlier = allDocuments().find(
    (document) =>
      document.type === "purchase" &&
      document.accountId === accountId &&
      document.fields.supplierInvoiceNumber === invoice.number,
  );
  if (earlier !== undefined) {
    attachment.outcome = "duplicate";
    attachment.purchaseId = earlier.id;
    attachment.message = "This invoice is already among your purchases.";
    return;
  }
  const draft = createDraft("purchase", invoice.date ?? new Date().toISOString().slice(0, 10));
  draft.accountId = accountId;
  draft.currency = invoice.currency ?? "EUR";
  draft.fields = { supplierInvoiceNumber: invoice.number };
  draft.lines = invoice.lines.map((line) => productLine({ ...line, taxCodeId: null }));
  draft.amountTotal = invoice.lines.reduce(
    (sum, line) => sum + Number(line.quantity) * Number(line.priceUnit),
    0,
  );
  recordDocumentEvent("purchase", draft.id, "create", "Read from an e-mail to the bills inbox.");
  attachment.outcome = "imported";
  attachment.purchaseId = draft.id;
  attachment.message = `Draft purchase for invoice ${invoice.number ?? "without a number"}.`;
}

/** Reads every attachment of an e-mail and marks it processed. */
export function processEmail(email: StoredEmail, supplierId: number | null): void {
  for (const attachment of email.attachments) {
    if (attachment.outcome === "pending") readAttachment(attachment, supplierId ?? 0);
  }
  email.status = "processed";
  if (supplierId !== null) {
    email.supplierId = supplierId;
    email.supplierName = findAccount(supplierId)?.companyName ?? email.supplierName;
  }
}

/** Finishes reading the e-mails that arrived, once their time has come. */
export function advanceReading(book: InboxBook, now = Date.now()): void {
  if (now < book.readAt) return;
  for (const email of book.emails) {
    if (email.status === "received") processEmail(email, email.supplierId);
  }
}
