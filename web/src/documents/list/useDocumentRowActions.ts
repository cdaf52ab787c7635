import { useQueryClient } from "@tanstack/react-query";
import { useNavigate } from "@tanstack/react-router";
import { useCallback } from "react";
import { useTranslation } from "react-i18next";
import { createOpportunityFromDocument } from "../api/opportunities";
import { useModules } from "../../foundation/frame/useModules";
import { useTaxTerm } from "../../foundation/format/taxTerm";
import { downloadFile, fetchObjectUrl } from "../../foundation/ui/downloadFile";
import type { RowAction } from "../../foundation/ui/RowActionsMenu";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { buildDocumentActions, type DocumentActionCallbacks } from "../actions/buildDocumentActions";
import { recurringScheduleOf } from "../actions/recurringSchedule";
import { shareDocumentOnWhatsApp } from "../actions/whatsappShare";
import type { RecurringSchedule } from "../api/documentLifecycle";
import type { DocumentListRow } from "../api/documentList";
import { documentFormDataQuery } from "../api/documents";
import { statusHistoryQuery } from "../api/documentStatus";
import { gstFilingFile } from "../api/eWayBills";
import { newestStatus } from "../actions/statusHistory";
import { creditNoteTypeFor } from "../../shared/documents/documentTypes";
import type { PageAlert } from "./DocumentList";

/** The dialog a row action opened, with the row it is for. */
export type RowDialog =
  | {
      kind: "delete" | "finalize" | "email" | "payment" | "peppol" | "reminder" | "reset" | "approval";
      row: DocumentListRow;
    }
  | { kind: "workflowHistory" | "shippingHistory" | "journal" | "eWayBill"; row: DocumentListRow }
  | { kind: "workflow"; row: DocumentListRow; currentStatus: string | null; currentTags: string }
  | { kind: "shipping"; row: DocumentListRow; currentStatus: string | null }
  | { kind: "recurring"; row: DocumentListRow; schedule: Partial<RecurringSchedule> }
  | { kind: "duplicate"; row: DocumentListRow; presetCreateType?: string; presetTitle?: string }
  | { kind: "pdf"; row: DocumentListRow; url: string };

export type DocumentRowActionsOptions = {
  type: string;
  onOpen: (dialog: RowDialog) => void;
  setAlert: (alert: PageAlert) => void;
};

const messageOf = (failure: unknown, fallback: string) =>
  failure instanceof Error && failure.message ? failure.message : fallback;

/**
 * The actions of the listed documents: the page's hooks are read once, and each row's actions are
 * made when the row is drawn (its icon actions) or its menu opens. The function stays the same
 * while what it reads does, so that drawn rows stay.
 */
export function useDocumentRowActions({
  type,
  onOpen,
  setAlert,
}: DocumentRowActionsOptions): (row: DocumentListRow) => RowAction[] {
  const { t } = useTranslation();
  const flash = useFlash();
  const navigate = useNavigate();
  const queryClient = useQueryClient();
  const regime = useTaxTerm().regime;
  const crmEnabled = useModules().isEnabled("crm");
  return useCallback(
    (row: DocumentListRow): RowAction[] => {
      const id = String(row.id);
      const path = `/api/v1/documents/${encodeURIComponent(type)}/${encodeURIComponent(id)}`;
      const download = (file: string, fallback: string) =>
        downloadFile(file, fallback).catch((failure: unknown) =>
          setAlert({ tone: "error", message: messageOf(failure, "Download failed.") }),
        );
      const open =
        (kind: "delete" | "finalize" | "email" | "payment" | "peppol" | "reminder" | "reset" | "approval") =>
        () =>
          onOpen({ kind, row });
      // The schedule is read first, so that saving it unchanged keeps it.
      const openSchedule = () =>
        void queryClient
          .fetchQuery(documentFormDataQuery(id, type))
          .then((document) => onOpen({ kind: "recurring", row, schedule: recurringScheduleOf(document) }))
          .catch((failure: unknown) =>
            setAlert({ tone: "error", message: messageOf(failure, "Update failed.") }),
          );
      // The status dialogs start from what the document holds, so that saving keeps what is not changed.
      const openWorkflow = () =>
        void queryClient
          .fetchQuery({ ...documentFormDataQuery(id, type), staleTime: 0 })
          .then((document) =>
            onOpen({
              kind: "workflow",
              row,
              currentStatus: document.workflowStatus ?? null,
              currentTags: (document.tags ?? []).join(", "),
            }),
          )
          .catch((failure: unknown) =>
            setAlert({ tone: "error", message: messageOf(failure, "Update failed.") }),
          );
      const openShipping = () =>
        void queryClient
          .fetchQuery({ ...statusHistoryQuery("shipping", type, id), staleTime: 0 })
          .then((events) => onOpen({ kind: "shipping", row, currentStatus: newestStatus(events) }))
          .catch((failure: unknown) =>
            setAlert({ tone: "error", message: messageOf(failure, "Update failed.") }),
          );
      const invoiceOrPurchase = type === "invoice" || type === "purchase";
      const creditType = creditNoteTypeFor(type);

      const callbacks: Partial<DocumentActionCallbacks> = {
        onFinalize: open("finalize"),
        onSendEmail: open("email"),
        onShareWhatsapp: () =>
          void shareDocumentOnWhatsApp(id).catch((failure: unknown) =>
            flash.error("whatsapp_share_failed", messageOf(failure, "Could not open WhatsApp.")),
          ),
        onDownloadEInvoiceJson: () => {
          const file = gstFilingFile("e-invoice", id, row.documentNumber ?? null);
          void download(file.path, file.fallbackName);
        },
        onDownloadEWayBillJson: () => {
          const file = gstFilingFile("e-way-bill", id, row.documentNumber ?? null);
          void download(file.path, file.fallbackName);
        },
        onEWayBillTransport: () => onOpen({ kind: "eWayBill", row }),
        onPrint: () =>
          void fetchObjectUrl(`${path}/print`, "pdf")
            .then((url) => onOpen({ kind: "pdf", row, url }))
            .catch((failure: unknown) =>
              setAlert({ tone: "error", message: messageOf(failure, "Failed to open PDF.") }),
            ),
        ...(invoiceOrPurchase ? { onRegisterPayment: open("payment") } : {}),
        onUblXml: () => void download(`${path}/ubl-xml`, `${row.documentNumber || "document"}.xml`),
        onSendToPeppol: open("peppol"),
        onExportExcel: () => void download(`${path}/export-xls`, `${row.documentNumber || "document"}.xlsx`),
        onDuplicateConvert: () => onOpen({ kind: "duplicate", row }),
        ...(creditType
          ? {
              onCreateCreditNote: () =>
                onOpen({
                  kind: "duplicate",
                  row,
                  presetCreateType: creditType,
                  presetTitle:
                    type === "purchase"
                      ? t("label.record_supplier_credit_note", "Record supplier credit note")
                      : t("label.credit_this_invoice", "Credit this invoice"),
                }),
            }
          : {}),
        onCreateOpportunity: () =>
          void createOpportunityFromDocument(id)
            .then((created) => {
              if (created.existing) {
                flash.info(
                  "opportunity_exists_for_quote",
                  "This quote is already tracked — opening its opportunity.",
                );
              } else {
                flash.success("opportunity_created_from_quote", "Opportunity created from quote.");
              }
              void navigate({ to: "/crm/opportunities/$id", params: { id: String(created.id) } });
            })
            .catch((failure: unknown) => flash.toast.error(messageOf(failure, "Operation failed."))),
        ...(type === "invoice" ? { onPaymentReminder: open("reminder") } : {}),
        onSetWorkflowStatus: openWorkflow,
        onSetShippingStatus: openShipping,
        onWorkflowHistory: () => onOpen({ kind: "workflowHistory", row }),
        onShippingHistory: () => onOpen({ kind: "shippingHistory", row }),
        ...(invoiceOrPurchase ? { onJournalData: () => onOpen({ kind: "journal", row }) } : {}),
        ...(type === "quote" ? { onQuoteApproval: open("approval") } : {}),
        ...(type === "recurringInvoice" ? { onRecurringSchedule: openSchedule } : {}),
        onResetToConcept: open("reset"),
        onDelete: open("delete"),
      };

      return buildDocumentActions(
        {
          documentId: id,
          documentType: type,
          documentNumber: row.documentNumber ?? null,
          accountId: row.accountId ?? null,
          documentStatus: row.documentStatus ?? null,
          regime,
          crmEnabled,
          surface: "list",
        },
        callbacks,
      );
    },
    [type, onOpen, setAlert, t, flash, navigate, queryClient, regime, crmEnabled],
  );
}
