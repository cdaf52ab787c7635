// The vocabulary of the 15 document types: keys, URL slugs and the questions
// pages ask about a type.

export const documentTypes = [
  "invoice",
  "quote",
  "orderConfirmation",
  "proformaInvoice",
  "recurringInvoice",
  "packingNote",
  "creditNote",
  "debitNote",
  "paymentReminder",
  "purchase",
  "recurringPurchase",
  "purchaseOrder",
  "consignment",
  "purchaseDebitNote",
  "purchaseCreditNote",
] as const;

export type DocumentType = (typeof documentTypes)[number];

/** Tax regimes whose companies exchange e-invoices over the Peppol network. */
export const peppolRegimes = ["vat_eu", "vat_gulf", "gst", "sst_my", "consumption_jp"] as const;

const purchaseTypes: ReadonlySet<string> = new Set<DocumentType>([
  "purchase",
  "recurringPurchase",
  "purchaseOrder",
  "purchaseDebitNote",
  "purchaseCreditNote",
]);

const parentTypes: Readonly<Partial<Record<string, DocumentType>>> = {
  creditNote: "invoice",
  debitNote: "invoice",
  paymentReminder: "invoice",
  purchaseDebitNote: "purchase",
  purchaseCreditNote: "purchase",
};

const creditNoteTypes: Readonly<Partial<Record<string, DocumentType>>> = {
  invoice: "creditNote",
  purchase: "purchaseCreditNote",
};

export function isDocumentType(value: unknown): value is DocumentType {
  return typeof value === "string" && (documentTypes as readonly string[]).includes(value);
}

/** `orderConfirmation` → "order-confirmation". The result is not checked. */
export function documentTypeToSlug(type: string): string {
  return type.replace(/[A-Z]/g, (letter) => `-${letter.toLowerCase()}`);
}

/** "purchase-credit-note" → `purchaseCreditNote`. Check the result with `isDocumentType`. */
export function slugToDocumentType(slug: string): string {
  return slug.replace(/-([a-z])/g, (_match, letter: string) => letter.toUpperCase());
}

export function isPurchaseDocumentType(type: string): boolean {
  return purchaseTypes.has(type);
}

export function hasParentDocumentType(type: string): boolean {
  return Object.hasOwn(parentTypes, type);
}

/** The parent type of a child type; every other type, and any other text, gives `invoice`. */
export function parentDocumentType(type: string): DocumentType {
  return (Object.hasOwn(parentTypes, type) ? parentTypes[type] : undefined) ?? "invoice";
}

export function isCreditDocumentType(type: string): boolean {
  return type === "creditNote" || type === "purchaseCreditNote";
}

export function isDebitDocumentType(type: string): boolean {
  return type === "debitNote" || type === "purchaseDebitNote";
}

export function creditNoteTypeFor(type: string): DocumentType | null {
  return (Object.hasOwn(creditNoteTypes, type) ? creditNoteTypes[type] : undefined) ?? null;
}
