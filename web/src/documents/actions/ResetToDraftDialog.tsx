import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { formatNumber } from "../../foundation/format/numberFormat";
import { Alert } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { Modal } from "../../foundation/ui/Modal";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { resetPreviewQuery, useResetToDraft } from "../api/documentLifecycle";

export type ResetToDraftDialogProps = {
  documentId: string;
  documentType: string;
  documentNumber: string | null;
  onClose: () => void;
  onReset?: () => void;
};

/** Un-finalizes a document after showing the payment journal lines the reset removes. */
export function ResetToDraftDialog({
  documentId,
  documentType,
  documentNumber,
  onClose,
  onReset,
}: ResetToDraftDialogProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const preview = useQuery(resetPreviewQuery(documentId, documentType));
  const reset = useResetToDraft(documentId, documentType);
  const [error, setError] = useState<string | null>(null);
  const lines = preview.data ?? [];

  const confirm = () => {
    setError(null);
    reset.mutate(undefined, {
      onSuccess: () => {
        flash.success("document_reset_success", "Document reset to draft.");
        onReset?.();
        onClose();
      },
      onError: (failure) => setError(failure.message || "Reset failed."),
    });
  };

  return (
    <Modal
      show
      size="lg"
      onHide={onClose}
      title={`${t("label.reset_to_draft", "Reset to draft")}${documentNumber ? ` — ${documentNumber}` : ""}`}
      footer={
        <>
          <Button variant="secondary" onClick={onClose} disabled={reset.isPending}>
            {t("label.cancel", "Cancel")}
          </Button>
          <Button variant="danger" onClick={confirm} disabled={reset.isPending}>
            {reset.isPending
              ? t("label.resetting", "Resetting…")
              : t("label.reset_to_draft", "Reset to draft")}
          </Button>
        </>
      }
    >
      {error !== null && <Alert tone="error">{error}</Alert>}
      <p>
        {t(
          "label.reset_to_draft_explainer",
          "This un-finalizes the document: stock movements are reverted, any payment journal lines are deleted, and the status is set back to",
        )}{" "}
        <strong>{t("label.draft", "Draft")}</strong>.
      </p>
      {preview.isLoading && (
        <p>{t("label.loading_payment_journal_lines", "Loading payment journal lines…")}</p>
      )}
      {preview.isError && (
        <Alert tone="warning">
          {t("label.could_not_load_the_journal_preview", "Could not load the journal preview.")}
        </Alert>
      )}
      {preview.isSuccess && lines.length === 0 && (
        <p className="text-muted">
          {t("label.no_payment_journal_lines_will_be_removed", "No payment journal lines will be removed.")}
        </p>
      )}
      {lines.length > 0 && (
        <table className="table table-sm">
          <thead>
            <tr>
              <th scope="col">{t("label.ledger_account", "Ledger account")}</th>
              <th scope="col">{t("label.date", "Date")}</th>
              <th scope="col" className="text-end">
                {t("label.debit", "Debit")}
              </th>
              <th scope="col" className="text-end">
                {t("label.credit", "Credit")}
              </th>
            </tr>
          </thead>
          <tbody>
            {lines.map((line, index) => (
              <tr key={index}>
                <td>{line.ledgerAccountDescription || (line.ledgerAccountId ?? "—")}</td>
                <td>{line.date ?? ""}</td>
                <td className="text-end">{formatNumber(line.amountDcDebit ?? 0)}</td>
                <td className="text-end">{formatNumber(line.amountDcCredit ?? 0)}</td>
              </tr>
            ))}
          </tbody>
        </table>
      )}
    </Modal>
  );
}
