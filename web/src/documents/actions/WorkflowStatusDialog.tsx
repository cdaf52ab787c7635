import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { NativeSelect } from "../../foundation/ui/NativeSelect";
import { Alert } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { Input, Textarea } from "../../foundation/ui/Input";
import { Modal } from "../../foundation/ui/Modal";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { workflowStatusesQuery } from "../api/documentList";
import { useSetWorkflowStatus, type WorkflowStatusBody } from "../api/documentStatus";

export type WorkflowStatusDialogProps = {
  documentId: string;
  documentType: string;
  currentStatus?: string | null;
  currentTags?: string | null;
  onClose: () => void;
  /** The values as saved, for an opener that keeps them in a form of its own. */
  onSaved?: (saved: WorkflowStatusBody) => void;
};

const orNull = (value: string) => (value.trim() === "" ? null : value.trim());

/** Sets one document's workflow status, with a remark and its tags. */
export function WorkflowStatusDialog({
  documentId,
  documentType,
  currentStatus,
  currentTags,
  onClose,
  onSaved,
}: WorkflowStatusDialogProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const statuses = useQuery(workflowStatusesQuery(documentType));
  const save = useSetWorkflowStatus(documentId);
  const [status, setStatus] = useState(currentStatus ?? "");
  const [remark, setRemark] = useState("");
  const [tags, setTags] = useState(currentTags ?? "");
  const [error, setError] = useState<string | null>(null);
  // The status follows a current status that changes while the dialog is open.
  const [shownCurrent, setShownCurrent] = useState(currentStatus);
  if (shownCurrent !== currentStatus) {
    setShownCurrent(currentStatus);
    setStatus(currentStatus ?? "");
  }

  const submit = () => {
    const body: WorkflowStatusBody = {
      documentType,
      workflowStatus: status === "" ? null : status,
      remark: orNull(remark),
      tags: orNull(tags),
    };
    save.mutate(body, {
      onSuccess: () => {
        setError(null);
        flash.success("document_workflow_status_updated", "Workflow status updated.");
        onSaved?.(body);
        onClose();
      },
      onError: (failure) => setError(failure.message || "Update failed."),
    });
  };

  return (
    <Modal
      show
      onHide={onClose}
      title={t("label.set_workflow_status", "Set workflow status")}
      footer={
        <>
          <Button variant="secondary" onClick={onClose}>
            {t("label.cancel", "Cancel")}
          </Button>
          <Button variant="primary" onClick={submit} disabled={save.isPending}>
            {save.isPending ? "Saving…" : "Save"}
          </Button>
        </>
      }
    >
      {error !== null && <Alert tone="error">{error}</Alert>}
      <div className="d-grid gap-3">
        <label className="form-label mb-0">
          {t("label.workflow_status", "Workflow status")}
          <NativeSelect
            value={status}
            onChange={setStatus}
            placeholder="— none —"
            disabled={statuses.isLoading}
            options={(statuses.data ?? []).map((entry) => ({ value: entry.id, label: entry.name }))}
          />
        </label>
        <label className="form-label mb-0">
          {t("label.remark_optional", "Remark (optional)")}
          <Textarea rows={2} value={remark} onChange={(event) => setRemark(event.target.value)} />
        </label>
        <label className="form-label mb-0">
          {t("label.tags_optional", "Tags (optional)")}
          <Input
            value={tags}
            placeholder={t("label.comma_separated", "Comma-separated")}
            onChange={(event) => setTags(event.target.value)}
          />
        </label>
      </div>
    </Modal>
  );
}
