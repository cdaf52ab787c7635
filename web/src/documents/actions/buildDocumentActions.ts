// The one action menu of a document, in the list and in the editor's toolbar. It only
// describes entries; the opener answers the callbacks by opening its dialogs.

import { translate } from "../../foundation/i18n/i18n";
import type { RowAction } from "../../foundation/ui/RowActionsMenu";
import type { DocumentActionInput } from "../editor/toolbar/moreActions";
import { documentActionGroups, isIssuedStatus } from "../../shared/documents/documentStatus";
import { creditNoteTypeFor, peppolRegimes } from "../../shared/documents/documentTypes";

export type DocumentActionCallbacks = {
  /** Issues this one document through the bulk finalize confirmation and report. */
  onFinalize: () => void;
  onSendEmail: () => void;
  onShareWhatsapp: () => void;
  onPrint: () => void;
  onDownloadEInvoiceJson: () => void;
  onDownloadEWayBillJson: () => void;
  onEWayBillTransport: () => void;
  onRegisterPayment: () => void;
  onPaymentReminder: () => void;
  onSetWorkflowStatus: () => void;
  onSetShippingStatus: () => void;
  onQuoteApproval: () => void;
  onWorkflowHistory: () => void;
  onShippingHistory: () => void;
  onJournalData: () => void;
  onUblXml: () => void;
  onSendToPeppol: () => void;
  onExportExcel: () => void;
  onDuplicateConvert: () => void;
  onCreateCreditNote: () => void;
  onCreateOpportunity: () => void;
  onRecurringSchedule: () => void;
  onResetToConcept: () => void;
  onDelete: () => void;
};

/** "supplier" for every type whose name says purchase, "customer" for the others. */
export function taskModuleFor(type: string): "supplier" | "customer" {
  return type.toLowerCase().includes("purchase") ? "supplier" : "customer";
}

/**
 * The entries in their order and groups. An opener that does not offer an action leaves its
 * callback out, and the entry is hidden with it.
 */
export function buildDocumentActions(
  input: DocumentActionInput,
  callbacks: Partial<DocumentActionCallbacks>,
): RowAction[] {
  const t = translate;
  const groups = documentActionGroups();
  const type = input.documentType;
  const id = input.documentId;
  const issued = isIssuedStatus(input.documentStatus);
  const detail = input.surface === "detail";
  const issuedInvoice = issued && type === "invoice";
  const gstFiling = issuedInvoice && input.regime === "gst_in";
  const peppol = issuedInvoice && (peppolRegimes as readonly string[]).includes(input.regime || "vat_eu");
  const invoiceOrPurchase = type === "invoice" || type === "purchase";

  const call = (
    key: string,
    group: string,
    label: string,
    icon: string,
    callback: keyof DocumentActionCallbacks,
    hidden: boolean,
    extra: Partial<RowAction> = {},
  ): RowAction => ({
    key,
    group,
    label,
    icon,
    onClick: callbacks[callback],
    hidden: hidden || callbacks[callback] === undefined,
    ...extra,
  });

  return [
    {
      key: "view-edit",
      group: groups.issue,
      label: issued ? t("label.view", "View") : t("label.edit", "Edit"),
      icon: issued ? "fa-eye" : "fa-pen",
      inline: true,
      to: "/documents/$type/edit/$id",
      params: { type, id },
      hidden: detail,
    },
    call(
      "finalize",
      groups.issue,
      t("label.finalize", "Finalize"),
      "fa-lock",
      "onFinalize",
      issued || detail,
    ),
    call(
      "send-email",
      groups.issue,
      t("label.send_email", "Send email"),
      "fa-paper-plane",
      "onSendEmail",
      !issued,
    ),
    call(
      "share-whatsapp",
      groups.issue,
      t("label.send_on_whatsapp", "Send on WhatsApp"),
      "fab fa-whatsapp",
      "onShareWhatsapp",
      !issuedInvoice,
    ),
    call(
      "print",
      groups.issue,
      issued
        ? t("label.print_download_pdf", "Print / Download PDF")
        : t("label.preview_pdf_draft", "Preview PDF (draft)"),
      "fa-print",
      "onPrint",
      false,
      { inline: true },
    ),
    call(
      "gst-e-invoice",
      groups.gstFiling,
      t("label.download_e_invoice_json", "E-invoice JSON (INV-01)"),
      "fa-file-invoice",
      "onDownloadEInvoiceJson",
      !gstFiling,
    ),
    call(
      "gst-e-way-bill",
      groups.gstFiling,
      t("label.download_e_way_bill_json", "E-way bill JSON (EWB-01)"),
      "fa-truck-fast",
      "onDownloadEWayBillJson",
      !gstFiling,
    ),
    call(
      "gst-e-way-bill-transport",
      groups.gstFiling,
      t("label.e_way_bill_transport", "E-way bill"),
      "fa-road",
      "onEWayBillTransport",
      !gstFiling,
    ),
    call(
      "register-payment",
      groups.payment,
      t("label.register_payment", "Register payment"),
      "fa-credit-card",
      "onRegisterPayment",
      !issued || !invoiceOrPurchase,
    ),
    {
      key: "view-payments",
      group: groups.payment,
      label: t("label.view_payments", "View payments"),
      icon: "fa-money-bill-wave",
      to: "/payments/invoice",
      search: { search: input.documentNumber ?? "" },
      hidden: !issuedInvoice,
    },
    call(
      "payment-reminder",
      groups.payment,
      t("label.payment_reminder", "Payment reminder"),
      "fa-clock-rotate-left",
      "onPaymentReminder",
      !issuedInvoice,
    ),
    call(
      "workflow-status",
      groups.status,
      t("label.set_workflow_status", "Set workflow status"),
      "fa-diagram-project",
      "onSetWorkflowStatus",
      false,
    ),
    call(
      "shipping-status",
      groups.status,
      t("label.set_shipping_status", "Set shipping status"),
      "fa-truck",
      "onSetShippingStatus",
      false,
    ),
    call(
      "quote-approval",
      groups.status,
      t("label.quote_approval", "Quote approval"),
      "fa-check-circle",
      "onQuoteApproval",
      !(issued && type === "quote"),
    ),
    call(
      "workflow-history",
      groups.status,
      t("label.workflow_history", "Workflow history"),
      "fa-clock-rotate-left",
      "onWorkflowHistory",
      false,
    ),
    call(
      "shipping-history",
      groups.status,
      t("label.shipping_history", "Shipping history"),
      "fa-clock-rotate-left",
      "onShippingHistory",
      false,
    ),
    call(
      "journal-data",
      groups.data,
      t("label.journal_data", "Journal data"),
      "fa-book",
      "onJournalData",
      !issued || !invoiceOrPurchase,
    ),
    call("ubl-xml", groups.data, t("label.ubl_xml", "UBL XML"), "fa-file-code", "onUblXml", !peppol),
    call(
      "peppol",
      groups.data,
      t("label.send_to_peppol", "Send to Peppol"),
      "fa-share-from-square",
      "onSendToPeppol",
      !peppol,
    ),
    call(
      "export-xls",
      groups.data,
      t("label.export_excel", "Export Excel"),
      "fa-file-excel",
      "onExportExcel",
      !issued,
    ),
    call(
      "duplicate",
      groups.manage,
      t("label.duplicate_convert", "Duplicate / Convert"),
      "fa-copy",
      "onDuplicateConvert",
      false,
    ),
    call(
      "credit-note",
      groups.manage,
      type === "purchase"
        ? t("label.record_supplier_credit_note", "Record supplier credit note")
        : t("label.credit_this_invoice", "Credit this invoice"),
      "fa-file-circle-minus",
      "onCreateCreditNote",
      !issued || creditNoteTypeFor(type) === null,
    ),
    call(
      "create-opportunity",
      groups.manage,
      t("label.create_opportunity_from_quote", "Create opportunity from quote"),
      "fa-filter",
      "onCreateOpportunity",
      type !== "quote" || !input.crmEnabled,
    ),
    call(
      "recurring",
      groups.manage,
      t("label.recurring_schedule", "Recurring schedule"),
      "fa-rotate-left",
      "onRecurringSchedule",
      type !== "recurringInvoice",
    ),
    {
      key: "create-task",
      group: groups.manage,
      label: t("label.create_task", "Create task"),
      icon: "fa-list-check",
      to: "/tasks/$module/$accountId/create",
      params: { module: taskModuleFor(type), accountId: String(input.accountId ?? "") },
      hidden: input.accountId === null || input.accountId === "",
    },
    call(
      "reset",
      groups.manage,
      t("label.reset_to_draft", "Reset to draft"),
      "fa-rotate-left",
      "onResetToConcept",
      !issued,
    ),
    call("delete", groups.manage, t("label.delete", "Delete"), "fa-trash", "onDelete", false, {
      danger: true,
    }),
  ];
}

const conversionTargets: Record<string, Array<{ value: string; label: string }>> = {
  quote: [
    { value: "invoice", label: "Invoice" },
    { value: "orderConfirmation", label: "Order confirmation" },
  ],
  orderConfirmation: [
    { value: "invoice", label: "Invoice" },
    { value: "packingNote", label: "Packing note" },
    { value: "purchaseOrder", label: "Purchase order" },
  ],
  invoice: [
    { value: "creditNote", label: "Credit note" },
    { value: "quote", label: "Quote" },
  ],
  proformaInvoice: [{ value: "invoice", label: "Invoice" }],
  purchase: [{ value: "purchaseCreditNote", label: "Supplier credit note" }],
};

/** The types "Duplicate / Convert" offers besides the same type; none for a type without a row. */
export function conversionTargetsFor(type: string): Array<{ value: string; label: string }> {
  return Object.hasOwn(conversionTargets, type) ? (conversionTargets[type] ?? []) : [];
}
