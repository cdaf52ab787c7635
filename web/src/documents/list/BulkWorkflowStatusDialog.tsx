import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { NativeSelect } from "../../foundation/ui/NativeSelect";
import { Alert } from "../../foundation/ui/Badge";
import { ConfirmDialog } from "../../foundation/ui/ConfirmDialog";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { useBulkWorkflowStatus, workflowStatusesQuery } from "../api/documentList";

/** The choice that sets no workflow status at all. */
export const clearWorkflowStatusValue = "__clear__";

export type BulkWorkflowStatusDialogProps = {
  documentType: string;
  selectedIds: Array<string | number>;
  onClose: () => void;
  onApplied: () => void;
};

/** Sets, or clears, the workflow status of every selected document at once. */
export function BulkWorkflowStatusDialog({
  documentType,
  selectedIds,
  onClose,
  onApplied,
}: BulkWorkflowStatusDialogProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const statuses = useQuery(workflowStatusesQuery(documentType));
  const apply = useBulkWorkflowStatus();
  const [choice, setChoice] = useState("");
  const [error, setError] = useState<string | null>(null);
  const count = String(selectedIds.length);
  const title = t("label.set_workflow_status", "Set workflow status");

  const confirm = () => {
    setError(null);
    apply.mutate(
      {
        documentType,
        ids: selectedIds,
        workflowStatus: choice === clearWorkflowStatusValue ? null : choice,
      },
      {
        onSuccess: () => {
          flash.success("documents_status_updated_count", "{{count}} documents updated.", {
            count: selectedIds.length,
          });
          onApplied();
          onClose();
        },
        onError: (failure) => setError(failure.message || "Bulk update failed."),
      },
    );
  };

  return (
    <ConfirmDialog
      show
      title={title}
      confirmLabel={t("label.apply_to_count", "Apply to {{count}}").replace("{{count}}", count)}
      processing={apply.isPending}
      confirmDisabled={choice === "" || statuses.isLoading}
      onCancel={onClose}
      onConfirm={confirm}
    >
      {error !== null && <Alert tone="error">{error}</Alert>}
      <p>
        {t(
          "label.workflow_status_for_count",
          "Set the workflow status on {{count}} selected documents.",
        ).replace("{{count}}", count)}
      </p>
      <NativeSelect
        aria-label={title}
        value={choice}
        onChange={setChoice}
        placeholder={t("label.choose_a_status", "— choose a status —")}
        disabled={statuses.isLoading || apply.isPending}
        options={[
          ...(statuses.data ?? []).map((status) => ({ value: status.id, label: status.name })),
          { value: clearWorkflowStatusValue, label: t("label.clear_workflow_status", "— no status —") },
        ]}
      />
    </ConfirmDialog>
  );
}
