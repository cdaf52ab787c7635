// What a document must hold before it is finalized, and the sign a note's total should have.

import { translate } from "../../../foundation/i18n/i18n";
import { computeDocumentTotals } from "../../money/money";
import { lineTypes, type DocumentForm } from "../../model/documentForm";
import {
  hasParentDocumentType,
  isCreditDocumentType,
  isDebitDocumentType,
  type DocumentType,
} from "../../../shared/documents/documentTypes";

export type FinalizeContext = {
  documentId: string | null;
  /** The loaded document's source invoices; null while no document was loaded. */
  sourceInvoiceCount: number | null;
};

const recurringTypes: ReadonlySet<string> = new Set<DocumentType>(["recurringInvoice", "recurringPurchase"]);

/** The first reason the form cannot be finalized, or null. */
export function finalizeCheckFailure(
  form: DocumentForm,
  documentType: DocumentType,
  context: FinalizeContext,
): string | null {
  if (!form.dateDocument)
    return translate("message.document_date_required_to_save", "Document date is required to save.");
  if (!form.accountId) {
    return translate("message.document_account_required", "A customer or supplier is required to save.");
  }
  if (form.lines.some((line) => line.lineType === lineTypes.product && line.description.trim() === "")) {
    return translate(
      "message.document_lines_need_description",
      "All product lines need a description before saving.",
    );
  }
  if (
    hasParentDocumentType(documentType) &&
    context.documentId !== null &&
    context.sourceInvoiceCount === 0
  ) {
    return translate(
      "label.document_requires_source_invoice",
      "Link this to the invoice it was raised against before saving.",
    );
  }
  if (recurringTypes.has(documentType)) {
    if (!(form.recurringCycle > 0)) {
      return translate("message.recurring_cycle_required", "A recurring cycle is required to save.");
    }
    if (!form.recurringSendFrom) {
      return translate("message.recurring_send_from_required", "A send-from date is required to save.");
    }
    if (form.recurringSendTo && form.recurringSendTo < form.recurringSendFrom) {
      return translate("message.recurring_send_order", "Send-from must be before send-to.");
    }
  }
  return null;
}

export const documentSignCheckTypes: readonly DocumentType[] = [
  "creditNote",
  "debitNote",
  "purchaseDebitNote",
  "purchaseCreditNote",
];

/** The question to ask when a note's total has the unexpected sign, else null. */
export function signCheckQuestion(form: DocumentForm, documentType: DocumentType): string | null {
  if (!documentSignCheckTypes.includes(documentType)) return null;
  const { total } = computeDocumentTotals(form);
  if (isCreditDocumentType(documentType) && total > 0) {
    return translate(
      "label.note_positive_total_confirm",
      "This note has a positive total. It reduces what is owed, so it should typically be negative. Continue anyway?",
    );
  }
  if (isDebitDocumentType(documentType) && total < 0) {
    return translate(
      "label.debit_note_negative_total_confirm",
      "This debit note has a negative total. Debit notes add to what the customer owes and should typically have positive totals. Continue anyway?",
    );
  }
  return null;
}
