// The document action menu in the editor's bar: the list's entries (one `buildDocumentActions`),
// with the dialogs opened under the bar and the bar's own preview, downloads and service calls.
// Importing this module puts the menu and the follow-ups that need a dialog in the bar.

import { useQuery } from "@tanstack/react-query";
import { translate } from "../../foundation/i18n/i18n";
import type { RecurringSchedule } from "../api/documentLifecycle";
import { documentFormDataQuery } from "../api/documents";
import { statusHistoryQuery } from "../api/documentStatus";
import {
  registerDocumentMenu,
  registerFollowUp,
  type DocumentMenuBuilder,
} from "../editor/toolbar/moreActions";
import { EWayBillDialog } from "../gst/EWayBillDialog";
import { creditNoteTypeFor } from "../../shared/documents/documentTypes";
import { buildDocumentActions, type DocumentActionCallbacks } from "./buildDocumentActions";
import { DuplicateConvertDialog } from "./DuplicateConvertDialog";
import { InvoiceReminderDialog } from "./InvoiceReminderDialog";
import { JournalDataDialog } from "./JournalDataDialog";
import { QuoteApprovalModal } from "./QuoteApprovalModal";
import { recurringScheduleOf } from "./recurringSchedule";
import { RecurringScheduleDialog } from "./RecurringScheduleDialog";
import { ResetToDraftDialog } from "./ResetToDraftDialog";
import { SendDocumentEmailDialog } from "./SendDocumentEmailDialog";
import { ShippingStatusDialog } from "./ShippingStatusDialog";
import { StatusHistoryDialog } from "./StatusHistoryDialog";
import { newestStatus } from "./statusHistory";
import { WorkflowStatusDialog } from "./WorkflowStatusDialog";
import { discardShareWindow, prepareShareWindow, shareDocumentOnWhatsApp } from "./whatsappShare";
import { PaymentRegisterDialog } from "../../finance/public";

type FromDocumentProps = {
  documentId: string;
  documentType: string;
  documentNumber: string | null;
  onClose: () => void;
};

/**
 * The schedule dialog over the stored document's schedule, once that is read afresh. The dialog
 * stays while its own save makes the document load again.
 */
function ScheduleFromDocument({
  documentId,
  documentType,
  documentNumber,
  onClose,
  onSaved,
}: FromDocumentProps & { onSaved?: (schedule: RecurringSchedule) => void }) {
  const stored = useQuery({ ...documentFormDataQuery(documentId, documentType), staleTime: 0 });
  if (!stored.data || !stored.isFetchedAfterMount) return null;
  const schedule = recurringScheduleOf(stored.data);
  return (
    <RecurringScheduleDialog
      documentId={documentId}
      documentNumber={documentNumber}
      initialCycle={schedule.recurringCycle}
      initialSendFrom={schedule.recurringSendFrom}
      initialSendTo={schedule.recurringSendTo}
      initialUseLatestCustomerInfo={schedule.useLatestCustomerInfo}
      initialUseLatestProductInfo={schedule.useLatestProductInfo}
      onClose={onClose}
      onSaved={onSaved}
    />
  );
}

/** The workflow status dialog over what the document holds now, so that saving keeps the rest. */
function WorkflowFromDocument({
  documentId,
  documentType,
  onClose,
  onSaved,
}: FromDocumentProps & { onSaved?: (workflowStatus: string | null, tags: string | null) => void }) {
  const stored = useQuery({ ...documentFormDataQuery(documentId, documentType), staleTime: 0 });
  if (!stored.data || !stored.isFetchedAfterMount) return null;
  return (
    <WorkflowStatusDialog
      documentId={documentId}
      documentType={documentType}
      currentStatus={stored.data.workflowStatus ?? null}
      currentTags={(stored.data.tags ?? []).join(", ")}
      onClose={onClose}
      onSaved={(saved) => onSaved?.(saved.workflowStatus, saved.tags)}
    />
  );
}

/** The shipping status dialog over the newest status of the document's history. */
function ShippingFromDocument({ documentId, documentType, onClose }: FromDocumentProps) {
  const history = useQuery({ ...statusHistoryQuery("shipping", documentType, documentId), staleTime: 0 });
  if (!history.data || !history.isFetchedAfterMount) return null;
  return (
    <ShippingStatusDialog
      documentId={documentId}
      documentType={documentType}
      currentStatus={newestStatus(history.data)}
      onClose={onClose}
    />
  );
}

export const documentDetailMenu: DocumentMenuBuilder = (input, bar) => {
  const { documentId: id, documentType: type, documentNumber: number } = input;
  const creditType = creditNoteTypeFor(type);
  const invoiceOrPurchase = type === "invoice" || type === "purchase";

  const callbacks: Partial<DocumentActionCallbacks> = {
    onSendEmail: () =>
      bar.showDialog((close) => (
        <SendDocumentEmailDialog show onHide={close} documentType={type} documentId={id} />
      )),
    onShareWhatsapp: () =>
      void shareDocumentOnWhatsApp(id).catch(
        bar.reportFailure("whatsapp_share_failed", "Could not open WhatsApp."),
      ),
    onPrint: bar.onPrint,
    onDownloadEInvoiceJson: bar.onDownloadEInvoiceJson,
    onDownloadEWayBillJson: bar.onDownloadEWayBillJson,
    onEWayBillTransport: () =>
      bar.showDialog((close) => (
        <EWayBillDialog documentId={id} documentType={type} documentNumber={number} onClose={close} />
      )),
    ...(invoiceOrPurchase
      ? {
          onRegisterPayment: () =>
            bar.showDialog((close) => (
              <PaymentRegisterDialog
                show
                onHide={close}
                documentType={type === "purchase" ? "purchase" : "invoice"}
                documentId={id}
                onSuccess={bar.onDocumentChanged}
              />
            )),
        }
      : {}),
    ...(type === "invoice"
      ? {
          onPaymentReminder: () =>
            bar.showDialog((close) => (
              <InvoiceReminderDialog invoiceId={id} documentNumber={number} onClose={close} />
            )),
        }
      : {}),
    ...(type === "quote"
      ? {
          onQuoteApproval: () =>
            bar.showDialog((close) => <QuoteApprovalModal quoteId={id} onClose={close} />),
        }
      : {}),
    onSetWorkflowStatus: () =>
      bar.showDialog((close) => (
        <WorkflowFromDocument
          documentId={id}
          documentType={type}
          documentNumber={number}
          onClose={close}
          onSaved={bar.onWorkflowStatusSaved}
        />
      )),
    onSetShippingStatus: () =>
      bar.showDialog((close) => (
        <ShippingFromDocument documentId={id} documentType={type} documentNumber={number} onClose={close} />
      )),
    onWorkflowHistory: () =>
      bar.showDialog((close) => (
        <StatusHistoryDialog documentId={id} documentType={type} kind="workflow" onClose={close} />
      )),
    onShippingHistory: () =>
      bar.showDialog((close) => (
        <StatusHistoryDialog documentId={id} documentType={type} kind="shipping" onClose={close} />
      )),
    ...(invoiceOrPurchase
      ? {
          onJournalData: () =>
            bar.showDialog((close) => (
              <JournalDataDialog documentId={id} documentType={type} onClose={close} />
            )),
        }
      : {}),
    onUblXml: bar.onUblXml,
    onSendToPeppol: bar.onSendToPeppol,
    onExportExcel: bar.onExportExcel,
    onDuplicateConvert: () =>
      bar.showDialog((close) => (
        <DuplicateConvertDialog documentId={id} documentType={type} documentNumber={number} onClose={close} />
      )),
    ...(creditType
      ? {
          onCreateCreditNote: () =>
            bar.showDialog((close) => (
              <DuplicateConvertDialog
                documentId={id}
                documentType={type}
                documentNumber={number}
                presetCreateType={creditType}
                presetTitle={
                  type === "purchase"
                    ? translate("label.record_supplier_credit_note", "Record supplier credit note")
                    : translate("label.credit_this_invoice", "Credit this invoice")
                }
                onClose={close}
              />
            )),
        }
      : {}),
    onCreateOpportunity: bar.onCreateOpportunity,
    ...(type === "recurringInvoice"
      ? {
          onRecurringSchedule: () =>
            bar.showDialog((close) => (
              <ScheduleFromDocument
                documentId={id}
                documentType={type}
                documentNumber={number}
                onClose={close}
                onSaved={bar.onRecurringScheduleSaved}
              />
            )),
        }
      : {}),
    onResetToConcept: () =>
      bar.showDialog((close) => (
        <ResetToDraftDialog
          documentId={id}
          documentType={type}
          documentNumber={number}
          onReset={bar.onDocumentReset}
          onClose={() => {
            close();
            bar.onDocumentChanged();
          }}
        />
      )),
    onDelete: bar.onDelete,
  };
  return buildDocumentActions(input, callbacks);
};

registerDocumentMenu(documentDetailMenu);

registerFollowUp("email", {
  run: ({ documentId, documentType, showDialog }) =>
    showDialog((close) => (
      <SendDocumentEmailDialog show onHide={close} documentType={documentType} documentId={documentId} />
    )),
});

registerFollowUp("eWayBillTransport", {
  run: ({ documentId, documentType, documentNumber, showDialog }) =>
    showDialog((close) => (
      <EWayBillDialog
        documentId={documentId}
        documentType={documentType}
        documentNumber={documentNumber}
        onClose={close}
      />
    )),
});

registerFollowUp("whatsapp", {
  prepare: prepareShareWindow,
  discard: discardShareWindow,
  run: ({ documentId, reportFailure }) =>
    shareDocumentOnWhatsApp(documentId).catch(
      reportFailure("whatsapp_share_failed", "Could not open WhatsApp."),
    ),
});
