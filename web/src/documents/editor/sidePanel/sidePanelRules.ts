// Which rows of the side panel a document type shows, and the fixed choice lists.

import { translate } from "../../../foundation/i18n/i18n";
import type { DocumentFormConfig } from "../../api/documentSchemas";
import type { DocumentForm } from "../../model/documentForm";
import { isPurchaseDocumentType } from "../../../shared/documents/documentTypes";

export type Choice = { value: string; label: string };

const paymentDateTypes = new Set(["invoice", "purchase", "recurringInvoice", "recurringPurchase"]);
const deliveryTypes = new Set(["orderConfirmation", "packingNote", "purchaseOrder", "consignment"]);
const sezTypes = new Set(["invoice", "creditNote", "debitNote"]);
const recurringTypes = new Set(["recurringInvoice", "recurringPurchase"]);
const reminderTypes = new Set(["invoice", "proformaInvoice", "recurringInvoice", "quote"]);

/** The General tab's optional rows for a type, the regime and the form. */
export function generalRows(
  documentType: string,
  regime: string,
  form: Pick<DocumentForm, "accountingCost" | "billOfEntryNumber">,
) {
  return {
    supplierNumber: isPurchaseDocumentType(documentType) && documentType !== "purchaseOrder",
    supplierNoteWording: documentType === "purchaseCreditNote" || documentType === "purchaseDebitNote",
    buyerReference: documentType === "invoice" || documentType === "creditNote" || form.accountingCost !== "",
    billOfEntry: documentType === "purchase" && (regime === "gst_in" || form.billOfEntryNumber !== ""),
    paymentDate: paymentDateTypes.has(documentType),
    delivery: deliveryTypes.has(documentType),
    reverseCharge: isPurchaseDocumentType(documentType),
    sez: sezTypes.has(documentType),
    recurring: recurringTypes.has(documentType),
  };
}

export function paymentMethodChoices(config: Pick<DocumentFormConfig, "paymentMethods">): Choice[] {
  if (config.paymentMethods.length > 0) return config.paymentMethods;
  return [
    { value: "transfer", label: translate("label.bank_transfer", "Bank transfer") },
    { value: "cash", label: translate("label.cash", "Cash") },
    { value: "creditcard", label: translate("label.credit_card", "Credit card") },
    { value: "directdebit", label: translate("label.direct_debit", "Direct debit") },
    { value: "online", label: translate("label.online_payment", "Online payment") },
  ];
}

export function documentLanguageChoices(config: Pick<DocumentFormConfig, "languages">): Choice[] {
  if (config.languages.length > 0) return config.languages;
  return [
    { value: "nl", label: translate("label.dutch", "Dutch") },
    { value: "en", label: translate("label.english", "English") },
    { value: "de", label: translate("label.german", "German") },
    { value: "fr", label: translate("label.french", "French") },
    { value: "es", label: translate("label.spanish", "Spanish") },
    { value: "it", label: translate("label.italian", "Italian") },
    { value: "pt", label: translate("label.portuguese", "Portuguese") },
  ];
}

export function recurringCycleChoices(): Array<{ value: number; label: string }> {
  return [
    { value: 0, label: "— no recurrence —" },
    { value: 1, label: translate("label.daily", "Daily") },
    { value: 7, label: translate("label.weekly", "Weekly") },
    { value: 14, label: translate("label.bi_weekly", "Bi-weekly") },
    { value: 30, label: translate("label.monthly", "Monthly") },
    { value: 60, label: translate("label.bi_monthly", "Bi-monthly") },
    { value: 90, label: translate("label.quarterly", "Quarterly") },
    { value: 180, label: translate("label.semi_annually", "Semi-annually") },
    { value: 365, label: translate("label.annually", "Annually") },
  ];
}

/** Whether the Document settings tab has anything to show for a type. */
export function hasDocumentSettings(documentType: string, config: DocumentFormConfig): boolean {
  return (
    config.priceLists.length > 0 ||
    config.documentDesigns.length > 0 ||
    config.paymentTerms.length > 0 ||
    config.deliveryTerms.length > 0 ||
    config.documentTerms.length > 0 ||
    config.emailTemplates.length > 0 ||
    (reminderTypes.has(documentType) && config.documentReminders.length > 0)
  );
}

export function showsReminderTemplate(documentType: string, config: DocumentFormConfig): boolean {
  return reminderTypes.has(documentType) && config.documentReminders.length > 0;
}

/** The label of a flex field: the form's own name for it, else "Flex field n" / "Flex select field 1". */
export function flexFieldLabel(key: string, documentLabels: Record<string, string | null>): string {
  const own = documentLabels[key];
  if (own) return own;
  const text = /^customTextField(\d)$/.exec(key);
  if (text) return translate(`label.flex_field_${text[1]}`, `Flex field ${text[1]}`);
  return translate("label.flex_select_field_1", "Flex select field 1");
}
