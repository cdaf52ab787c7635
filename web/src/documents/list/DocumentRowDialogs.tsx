import { useState } from "react";
import { useQueryClient } from "@tanstack/react-query";
import { useTranslation } from "react-i18next";
import { Alert } from "../../foundation/ui/Badge";
import { ConfirmDialog } from "../../foundation/ui/ConfirmDialog";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { DuplicateConvertDialog } from "../actions/DuplicateConvertDialog";
import { InvoiceReminderDialog } from "../actions/InvoiceReminderDialog";
import { QuoteApprovalModal } from "../actions/QuoteApprovalModal";
import { RecurringScheduleDialog } from "../actions/RecurringScheduleDialog";
import { ResetToDraftDialog } from "../actions/ResetToDraftDialog";
import { SendDocumentEmailDialog } from "../actions/SendDocumentEmailDialog";
import { JournalDataDialog } from "../actions/JournalDataDialog";
import { ShippingStatusDialog } from "../actions/ShippingStatusDialog";
import { StatusHistoryDialog } from "../actions/StatusHistoryDialog";
import { WorkflowStatusDialog } from "../actions/WorkflowStatusDialog";
import { EWayBillDialog } from "../gst/EWayBillDialog";
import { sendToPeppol } from "../api/documentActions";
import { useDeleteDocument } from "../api/documentList";
import { documentKeys } from "../api/documents";
import { PdfPreviewModal } from "../../foundation/ui/pdfPreview/PdfPreviewModal";
import { BulkFinalizeDialog } from "./BulkFinalizeDialog";
import type { RowDialog } from "./useDocumentRowActions";
import { PaymentRegisterDialog } from "../../finance/public";

export type DocumentRowDialogsProps = {
  type: string;
  singular: string;
  dialog: RowDialog | null;
  onClose: () => void;
};

/** The dialog a row action opened, for its row. */
export function DocumentRowDialogs({ type, singular, dialog, onClose }: DocumentRowDialogsProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const queryClient = useQueryClient();
  const remove = useDeleteDocument();
  const [peppolError, setPeppolError] = useState<string | null>(null);
  const [peppolSending, setPeppolSending] = useState(false);
  if (dialog === null) return null;
  const row = dialog.row;
  const id = String(row.id);
  const number = <strong>{row.documentNumber || "(no number)"}</strong>;
  const refresh = () => void queryClient.invalidateQueries({ queryKey: documentKeys.all });

  switch (dialog.kind) {
    case "pdf":
      return <PdfPreviewModal url={dialog.url} title={row.documentNumber ?? singular} onClose={onClose} />;
    case "finalize":
      // The one document goes through the same request, confirmation and report as a selection.
      return (
        <BulkFinalizeDialog
          documentType={type}
          selectedIds={[row.id]}
          onClose={onClose}
          onFinished={() => {}}
        />
      );
    case "email":
      return <SendDocumentEmailDialog show onHide={onClose} documentType={type} documentId={id} />;
    case "payment":
      return (
        <PaymentRegisterDialog
          show
          onHide={onClose}
          documentType={type === "purchase" ? "purchase" : "invoice"}
          documentId={id}
          onSuccess={refresh}
        />
      );
    case "duplicate":
      return (
        <DuplicateConvertDialog
          documentId={id}
          documentType={type}
          documentNumber={row.documentNumber ?? null}
          presetCreateType={dialog.presetCreateType}
          presetTitle={dialog.presetTitle}
          onClose={onClose}
        />
      );
    case "peppol":
      return (
        <ConfirmDialog
          show
          title={t("label.send_to_peppol", "Send to Peppol")}
          confirmLabel={t("label.send", "Send")}
          processing={peppolSending}
          onCancel={() => {
            setPeppolError(null);
            onClose();
          }}
          onConfirm={() => {
            setPeppolSending(true);
            setPeppolError(null);
            sendToPeppol(type, id)
              .then((outcome) => {
                // A message is news; an error text in a sent answer is a warning the user must see.
                if (outcome.error) flash.toast.error(outcome.error);
                else if (outcome.msg) flash.toast.success(outcome.msg);
                else flash.success("document_peppol_sent", "Document sent to Peppol.");
                refresh();
                onClose();
              })
              .catch((failure: unknown) =>
                setPeppolError(failure instanceof Error ? failure.message : String(failure)),
              )
              .finally(() => setPeppolSending(false));
          }}
        >
          {peppolError !== null && <Alert tone="error">{peppolError}</Alert>}
          Send {number} to the recipient via the Peppol network?
        </ConfirmDialog>
      );
    case "workflow":
      return (
        <WorkflowStatusDialog
          documentId={id}
          documentType={type}
          currentStatus={dialog.currentStatus}
          currentTags={dialog.currentTags}
          onClose={onClose}
        />
      );
    case "shipping":
      return (
        <ShippingStatusDialog
          documentId={id}
          documentType={type}
          currentStatus={dialog.currentStatus}
          onClose={onClose}
        />
      );
    case "workflowHistory":
    case "shippingHistory":
      return (
        <StatusHistoryDialog
          documentId={id}
          documentType={type}
          kind={dialog.kind === "workflowHistory" ? "workflow" : "shipping"}
          onClose={onClose}
        />
      );
    case "eWayBill":
      return (
        <EWayBillDialog
          documentId={id}
          documentType={type}
          documentNumber={row.documentNumber ?? null}
          onClose={onClose}
        />
      );
    case "journal":
      return <JournalDataDialog documentId={id} documentType={type} onClose={onClose} />;
    case "approval":
      return <QuoteApprovalModal quoteId={id} onClose={onClose} />;
    case "reminder":
      return (
        <InvoiceReminderDialog invoiceId={id} documentNumber={row.documentNumber ?? null} onClose={onClose} />
      );
    case "reset":
      return (
        <ResetToDraftDialog
          documentId={id}
          documentType={type}
          documentNumber={row.documentNumber ?? null}
          onClose={onClose}
        />
      );
    case "recurring":
      return (
        <RecurringScheduleDialog
          documentId={id}
          documentNumber={row.documentNumber ?? null}
          initialCycle={dialog.schedule.recurringCycle}
          initialSendFrom={dialog.schedule.recurringSendFrom}
          initialSendTo={dialog.schedule.recurringSendTo}
          initialUseLatestCustomerInfo={dialog.schedule.useLatestCustomerInfo}
          initialUseLatestProductInfo={dialog.schedule.useLatestProductInfo}
          onClose={onClose}
        />
      );
    case "delete":
      return (
        <ConfirmDialog
          show
          variant="danger"
          title={`Delete ${singular}`}
          confirmLabel={t("label.delete", "Delete")}
          processing={remove.isPending}
          onCancel={onClose}
          onConfirm={() =>
            remove.mutate(
              { documentType: type, id },
              {
                onSuccess: () => {
                  flash.success("document_delete_success", "Document moved to the recycle bin.");
                  onClose();
                },
                onError: (failure) => flash.toast.error(failure.message || "Delete failed."),
              },
            )
          }
        >
          Move {number} to the recycle bin?
        </ConfirmDialog>
      );
  }
}
