import { useQueryClient } from "@tanstack/react-query";
import { useRef, useState } from "react";
import { useTranslation } from "react-i18next";
import { Alert, Badge } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { ConfirmDialog } from "../../foundation/ui/ConfirmDialog";
import { Modal } from "../../foundation/ui/Modal";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { bulkFinalize } from "../api/documentList";
import { documentKeys } from "../api/documents";
import { batchesOf, summarizeFinalize, type BulkFinalizeResult } from "./bulkFinalize";

export type BulkFinalizeDialogProps = {
  documentType: string;
  selectedIds: Array<string | number>;
  onClose: () => void;
  onFinished: () => void;
};

type Phase = "confirm" | "running" | "report";

/** Finalizes the selection in batches of ten, one after another, with a Stop and a report. */
export function BulkFinalizeDialog({
  documentType,
  selectedIds,
  onClose,
  onFinished,
}: BulkFinalizeDialogProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const queryClient = useQueryClient();
  const [phase, setPhase] = useState<Phase>("confirm");
  const [results, setResults] = useState<BulkFinalizeResult[]>([]);
  const [error, setError] = useState<string | null>(null);
  const stopped = useRef(false);
  // The list clears its selection when the run ends; the report keeps the ids it was opened for.
  const [ids] = useState(selectedIds);
  const total = ids.length;

  const run = async () => {
    setPhase("running");
    setError(null);
    stopped.current = false;
    const received: BulkFinalizeResult[] = [];
    setResults([]);
    for (const batch of batchesOf(ids)) {
      if (stopped.current) break;
      try {
        received.push(...(await bulkFinalize({ documentType, ids: batch })));
        setResults([...received]);
      } catch (failure) {
        setError(
          failure instanceof Error && failure.message
            ? failure.message
            : t("label.bulk_finalize_failed", "Bulk finalize failed."),
        );
        break;
      }
    }
    await queryClient.invalidateQueries({ queryKey: documentKeys.all });
    onFinished();
    setPhase("report");
    const finalized = summarizeFinalize(received).finalized;
    if (finalized > 0) {
      flash.success("documents_finalized_count", "{{count}} documents finalized.", { count: finalized });
    }
  };

  if (phase === "confirm") {
    return (
      <ConfirmDialog
        show
        title={t("label.finalize_selected_documents", "Finalize selected documents")}
        confirmLabel={t("label.finalize", "Finalize")}
        onCancel={onClose}
        onConfirm={() => void run()}
      >
        <p>
          {t("label.finalize_n_question", "Finalize {{count}} selected documents?").replace(
            "{{count}}",
            String(total),
          )}
        </p>
        <Alert tone="warning">
          {t(
            "label.finalize_bulk_warning",
            "Each document is given its sequence number and posted to the ledger. This cannot be undone from the list, and documents that are already final are skipped.",
          )}
        </Alert>
      </ConfirmDialog>
    );
  }

  const summary = summarizeFinalize(results);
  const running = phase === "running";
  return (
    <Modal
      show
      size="lg"
      backdrop="static"
      onHide={() => {
        if (running) stopped.current = true;
        else onClose();
      }}
      title={running ? t("label.finalizing", "Finalizing...") : t("label.finalize_report", "Finalize report")}
      footer={
        running ? (
          <Button variant="secondary" onClick={() => (stopped.current = true)}>
            {t("label.stop", "Stop")}
          </Button>
        ) : (
          <Button variant="primary" onClick={onClose}>
            {t("label.close", "Close")}
          </Button>
        )
      }
    >
      {error !== null && <Alert tone="error">{error}</Alert>}
      <p>
        {running
          ? t("label.finalized_progress", "Finalized {{done}} of {{total}}...", {
              done: results.length,
              total,
            })
          : t("label.finalize_summary", "{{finalized}} finalized, {{other}} not.", {
              finalized: summary.finalized,
              other: summary.notFinalized.length,
            })}
      </p>
      {summary.warnings > 0 && (
        <Alert tone="warning">
          {t(
            "label.finalize_warnings_count",
            "{{count}} were finalized but a follow-up did not complete - see the document for detail.",
            { count: summary.warnings },
          )}
        </Alert>
      )}
      <ul className="list-unstyled mb-0" aria-label={t("label.finalize_report", "Finalize report")}>
        {summary.notFinalized.map((result) => (
          <li key={result.id} className="d-flex align-items-baseline gap-2 py-1">
            {result.outcome === "failed" ? (
              <Badge tone="error">{t("label.failed", "Failed")}</Badge>
            ) : (
              <Badge tone="neutral">{t("label.skipped", "Skipped")}</Badge>
            )}
            <span>{result.documentNumber ?? t("label.draft", "Draft")}</span>
            <small className="text-muted">{result.reason}</small>
          </li>
        ))}
      </ul>
    </Modal>
  );
}
