// The "More actions" menu of a saved document and the follow-ups a finalize can ask for.
// The bar runs the actions that need nothing but the service (preview, downloads, Peppol,
// opportunity, delete); the document actions with dialogs of their own register here.

import type { ReactNode } from "react";
import { translate } from "../../../foundation/i18n/i18n";
import type { RowAction } from "../../../foundation/ui/RowActionsMenu";
import type { RecurringSchedule } from "../../api/documentLifecycle";
import { documentActionGroups, isIssuedStatus } from "../../../shared/documents/documentStatus";
import { peppolRegimes } from "../../../shared/documents/documentTypes";
import type { FollowUpAction } from "./toolbarActions";

export type DocumentActionInput = {
  documentId: string;
  documentType: string;
  documentNumber: string | null;
  accountId: string | number | null;
  documentStatus: number | null;
  regime: string;
  crmEnabled: boolean;
  surface: "list" | "detail";
};

/** Shows a dialog under the bar until the dialog calls `close`; one at a time. */
export type ShowDialog = (render: (close: () => void) => ReactNode) => void;

/** Reports a failed action as a flash: its message, else the fallback text of the key. */
export type ReportFailure = (flashKey: string, fallback: string) => (failure: unknown) => void;

/** What the bar itself does for an entry; a registered menu may call any of them. */
export type ToolbarActionCallbacks = {
  onPrint: () => void;
  onDownloadEInvoiceJson: () => void;
  onDownloadEWayBillJson: () => void;
  onUblXml: () => void;
  onSendToPeppol: () => void;
  onExportExcel: () => void;
  onCreateOpportunity: () => void;
  onDelete: () => void;
  showDialog: ShowDialog;
  reportFailure: ReportFailure;
  /** The service reset the document to draft: the form shows it unlocked. */
  onDocumentReset: () => void;
  /** The document changed on the service (a payment, a reset): it is read again. */
  onDocumentChanged: () => void;
  /** A workflow status and tags were saved on the service from the menu. */
  onWorkflowStatusSaved?: (workflowStatus: string | null, tags: string | null) => void;
  /** A recurring schedule was saved on the service from the menu. */
  onRecurringScheduleSaved?: (schedule: RecurringSchedule) => void;
};

export type DocumentMenuBuilder = (
  input: DocumentActionInput,
  callbacks: ToolbarActionCallbacks,
) => RowAction[];

/** The filing flags of a document: GST e-filing and Peppol exchange apply to issued invoices. */
export function documentFilingFlags(
  input: Pick<DocumentActionInput, "documentType" | "documentStatus" | "regime">,
) {
  const issuedInvoice = input.documentType === "invoice" && isIssuedStatus(input.documentStatus);
  return {
    gstFiling: issuedInvoice && input.regime === "gst_in",
    peppol: issuedInvoice && (peppolRegimes as readonly string[]).includes(input.regime || "vat_eu"),
  };
}

/** The entries the bar can run by itself, in the menu's order and groups. */
export const toolbarDocumentMenu: DocumentMenuBuilder = (input, callbacks) => {
  const groups = documentActionGroups();
  const issued = isIssuedStatus(input.documentStatus);
  const { gstFiling, peppol } = documentFilingFlags(input);
  const entries: RowAction[] = [
    {
      key: "print",
      group: groups.issue,
      label: issued
        ? translate("label.print_download_pdf", "Print / Download PDF")
        : translate("label.preview_pdf_draft", "Preview PDF (draft)"),
      icon: "fa-print",
      onClick: callbacks.onPrint,
    },
    {
      key: "gst-e-invoice",
      group: groups.gstFiling,
      label: translate("label.download_e_invoice_json", "E-invoice JSON (INV-01)"),
      icon: "fa-file-invoice",
      onClick: callbacks.onDownloadEInvoiceJson,
      hidden: !gstFiling,
    },
    {
      key: "gst-e-way-bill",
      group: groups.gstFiling,
      label: translate("label.download_e_way_bill_json", "E-way bill JSON (EWB-01)"),
      icon: "fa-truck-fast",
      onClick: callbacks.onDownloadEWayBillJson,
      hidden: !gstFiling,
    },
    {
      key: "ubl-xml",
      group: groups.data,
      label: translate("label.ubl_xml", "UBL XML"),
      icon: "fa-file-code",
      onClick: callbacks.onUblXml,
      hidden: !peppol,
    },
    {
      key: "peppol",
      group: groups.data,
      label: translate("label.send_to_peppol", "Send to Peppol"),
      icon: "fa-share-from-square",
      onClick: callbacks.onSendToPeppol,
      hidden: !peppol,
    },
    {
      key: "export-xls",
      group: groups.data,
      label: translate("label.export_excel", "Export Excel"),
      icon: "fa-file-excel",
      onClick: callbacks.onExportExcel,
      hidden: !issued,
    },
    {
      key: "create-opportunity",
      group: groups.manage,
      label: translate("label.create_opportunity_from_quote", "Create opportunity from quote"),
      icon: "fa-filter",
      onClick: callbacks.onCreateOpportunity,
      hidden: input.documentType !== "quote" || !input.crmEnabled,
    },
    {
      key: "delete",
      group: groups.manage,
      label: translate("label.delete", "Delete"),
      icon: "fa-trash",
      onClick: callbacks.onDelete,
      danger: true,
    },
  ];
  return entries;
};

let documentMenu: DocumentMenuBuilder = toolbarDocumentMenu;

/** Replaces the menu the bar shows, e.g. by the full document action menu with its dialogs. */
export function registerDocumentMenu(builder: DocumentMenuBuilder): void {
  documentMenu = builder;
}

export function buildToolbarMenu(input: DocumentActionInput, callbacks: ToolbarActionCallbacks): RowAction[] {
  return documentMenu(input, callbacks);
}

export type FollowUpContext = {
  documentId: string;
  documentType: string;
  documentNumber: string | null;
  showDialog: ShowDialog;
  reportFailure: ReportFailure;
};

/** A follow-up the bar does not run itself (e-mail, WhatsApp, e-way bill transport). */
export type FollowUpHandler = {
  run: (context: FollowUpContext) => void | Promise<void>;
  /** Runs inside the click that asks for the finalize, before it starts (a window to share into). */
  prepare?: () => void;
  /** Undoes `prepare` when that finalize fails. */
  discard?: () => void;
};

const followUpHandlers = new Map<FollowUpAction, FollowUpHandler>();

export function registerFollowUp(action: FollowUpAction, handler: FollowUpHandler): void {
  followUpHandlers.set(action, handler);
}

export function followUpHandler(action: FollowUpAction): FollowUpHandler | undefined {
  return followUpHandlers.get(action);
}
