import { describe, expect, it } from "vitest";
import { emptyDocumentForm, newDocumentLine, type DocumentForm } from "../../model/documentForm";
import type { DocumentType } from "../../../shared/documents/documentTypes";
import { finalizeCheckFailure, signCheckQuestion, type FinalizeContext } from "./finalizeChecks";

const ready = (fields: Partial<DocumentForm> = {}): DocumentForm => ({
  ...emptyDocumentForm(new Date(2026, 0, 1)),
  accountId: "1",
  lines: [{ ...newDocumentLine(0), description: "Work", quantity: "1", priceUnit: "10.00" }],
  ...fields,
});
const noContext: FinalizeContext = { documentId: null, sourceInvoiceCount: null };

describe("finalize checks", () => {
  it.each<[string, DocumentType, Partial<DocumentForm>, FinalizeContext, string | null]>([
    ["a complete invoice", "invoice", {}, noContext, null],
    ["no date", "invoice", { dateDocument: "" }, noContext, "Document date is required to save."],
    ["no account", "invoice", { accountId: null }, noContext, "A customer or supplier is required to save."],
    [
      "a blank description",
      "invoice",
      { lines: [{ ...newDocumentLine(0), description: "  " }] },
      noContext,
      "All product lines need a description before saving.",
    ],
    ["a blank text line", "invoice", { lines: [{ ...newDocumentLine(0), lineType: 0 }] }, noContext, null],
    [
      "a saved credit note without its invoice",
      "creditNote",
      {},
      { documentId: "5", sourceInvoiceCount: 0 },
      "Link this to the invoice it was raised against before saving.",
    ],
    ["a new credit note", "creditNote", {}, noContext, null],
    [
      "a recurring invoice without cycle",
      "recurringInvoice",
      {},
      noContext,
      "A recurring cycle is required to save.",
    ],
    [
      "a recurring invoice without start",
      "recurringInvoice",
      { recurringCycle: 30 },
      noContext,
      "A send-from date is required to save.",
    ],
    [
      "a recurring purchase ending before it starts",
      "recurringPurchase",
      { recurringCycle: 30, recurringSendFrom: "2026-02-01", recurringSendTo: "2026-01-01" },
      noContext,
      "Send-from must be before send-to.",
    ],
  ])("%s", (_name, type, fields, context, message) => {
    expect(finalizeCheckFailure(ready(fields), type, context)).toBe(message);
  });

  it.each<[DocumentType, string, boolean]>([
    ["debitNote", "-5.00", true],
    ["debitNote", "0.00", false],
    ["creditNote", "0.00", false],
    ["creditNote", "10.00", true],
    ["creditNote", "-10.00", false],
    ["purchaseCreditNote", "10.00", true],
    ["invoice", "-10.00", false],
  ])("a %s with price %s asks about its sign: %s", (type, priceUnit, asks) => {
    const form = ready({ lines: [{ ...newDocumentLine(0), description: "x", priceUnit }] });
    expect(signCheckQuestion(form, type) !== null).toBe(asks);
  });
});
