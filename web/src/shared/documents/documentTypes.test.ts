import { describe, expect, it } from "vitest";
import {
  creditNoteTypeFor,
  documentTypes,
  documentTypeToSlug,
  hasParentDocumentType,
  isCreditDocumentType,
  isDebitDocumentType,
  isDocumentType,
  isPurchaseDocumentType,
  parentDocumentType,
  peppolRegimes,
  slugToDocumentType,
} from "./documentTypes";

// key, slug, purchase, parent (null = none), credit/debit, credit-note type
const table: Array<[string, string, boolean, string | null, "credit" | "debit" | null, string | null]> = [
  ["invoice", "invoice", false, null, null, "creditNote"],
  ["quote", "quote", false, null, null, null],
  ["orderConfirmation", "order-confirmation", false, null, null, null],
  ["proformaInvoice", "proforma-invoice", false, null, null, null],
  ["recurringInvoice", "recurring-invoice", false, null, null, null],
  ["packingNote", "packing-note", false, null, null, null],
  ["creditNote", "credit-note", false, "invoice", "credit", null],
  ["debitNote", "debit-note", false, "invoice", "debit", null],
  ["paymentReminder", "payment-reminder", false, "invoice", null, null],
  ["purchase", "purchase", true, null, null, "purchaseCreditNote"],
  ["recurringPurchase", "recurring-purchase", true, null, null, null],
  ["purchaseOrder", "purchase-order", true, null, null, null],
  ["consignment", "consignment", false, null, null, null],
  ["purchaseDebitNote", "purchase-debit-note", true, "purchase", "debit", null],
  ["purchaseCreditNote", "purchase-credit-note", true, "purchase", "credit", null],
];

describe("document vocabulary", () => {
  it("lists the 15 types in order", () => {
    expect([...documentTypes]).toEqual(table.map(([key]) => key));
  });

  it.each(table)("%s", (key, slug, purchase, parent, creditDebit, creditNote) => {
    expect(isDocumentType(key)).toBe(true);
    expect(documentTypeToSlug(key)).toBe(slug);
    expect(slugToDocumentType(slug)).toBe(key);
    expect(isPurchaseDocumentType(key)).toBe(purchase);
    expect(hasParentDocumentType(key)).toBe(parent !== null);
    expect(parentDocumentType(key)).toBe(parent ?? "invoice");
    expect(isCreditDocumentType(key)).toBe(creditDebit === "credit");
    expect(isDebitDocumentType(key)).toBe(creditDebit === "debit");
    expect(creditNoteTypeFor(key)).toBe(creditNote);
  });

  it.each([
    ["invoice", "invoice", true],
    ["Invoice", "Invoice", false],
    ["order-confirmation", "orderConfirmation", true],
    ["credit-Note", "credit-Note", false],
  ])("reads the slug %s as %s (a type: %s)", (slug, type, valid) => {
    expect(slugToDocumentType(slug)).toBe(type);
    expect(isDocumentType(slugToDocumentType(slug))).toBe(valid);
  });

  it.each(["", "toString", "constructor", "INVOICE", "bill"])("treats %j as no type", (text) => {
    expect(isDocumentType(text)).toBe(false);
    expect(hasParentDocumentType(text)).toBe(false);
    expect(parentDocumentType(text)).toBe("invoice");
    expect(creditNoteTypeFor(text)).toBeNull();
    expect(isPurchaseDocumentType(text)).toBe(false);
  });

  it("names the Peppol regimes without the Indian one", () => {
    expect([...peppolRegimes]).toEqual(["vat_eu", "vat_gulf", "gst", "sst_my", "consumption_jp"]);
    expect((peppolRegimes as readonly string[]).includes("gst_in")).toBe(false);
  });
});
