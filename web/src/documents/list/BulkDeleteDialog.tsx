import { useState } from "react";
import { useTranslation } from "react-i18next";
import { Alert } from "../../foundation/ui/Badge";
import { ConfirmDialog } from "../../foundation/ui/ConfirmDialog";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { useBulkDelete } from "../api/documentList";

export type BulkDeleteDialogProps = {
  documentType: string;
  selectedIds: Array<string | number>;
  onClose: () => void;
  onDeleted: () => void;
};

/** Moves the selected documents to the recycle bin; the service skips final invoices and credit notes. */
export function BulkDeleteDialog({ documentType, selectedIds, onClose, onDeleted }: BulkDeleteDialogProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const remove = useBulkDelete();
  const [error, setError] = useState<string | null>(null);
  const count = selectedIds.length;

  const confirm = () => {
    setError(null);
    remove.mutate(
      { documentType, ids: selectedIds },
      {
        onSuccess: (deleted) => {
          // The service's own count, when it gives one: skipped finals were not moved.
          flash.success("documents_deleted_count", "{{count}} documents moved to the recycle bin.", {
            count: deleted ?? count,
          });
          onDeleted();
          onClose();
        },
        onError: (failure) => setError(failure.message || "Bulk delete failed."),
      },
    );
  };

  return (
    <ConfirmDialog
      show
      variant="danger"
      title={t("label.delete_selected_documents", "Delete selected documents")}
      confirmLabel={t("label.delete", "Delete")}
      processing={remove.isPending}
      onCancel={onClose}
      onConfirm={confirm}
    >
      {error !== null && <Alert tone="error">{error}</Alert>}
      Move <strong>{count}</strong> selected{count === 1 ? " document" : " documents"} to the recycle bin?
      Final invoices and credit notes are skipped automatically.
    </ConfirmDialog>
  );
}
