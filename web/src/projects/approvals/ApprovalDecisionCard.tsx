import { useNavigate } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { z } from "zod";
import { Alert } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { FormField } from "../../foundation/ui/FormField";
import { Input, Textarea } from "../../foundation/ui/Input";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { postApprovalAction } from "../api/approvals";
import { useGuardedMutation } from "../../foundation/actions/useGuardedMutation";

export type ApprovalDecisionCardProps = { approvalId: string; onDone: () => Promise<unknown> };

/** Records the customer's decision on their behalf; disapproving needs a note. */
export function ApprovalDecisionCard({ approvalId, onDone }: ApprovalDecisionCardProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const navigate = useNavigate();
  const [approverName, setApproverName] = useState("");
  const [note, setNote] = useState("");
  const decide = useGuardedMutation({
    mutationFn: (status: "approved" | "disapproved") =>
      postApprovalAction(approvalId, "decision", { status, approverName, note }, z.unknown()),
    onSuccess: async (_answer, status) => {
      if (status === "approved") flash.success("approved_successfully", "Approved successfully.");
      else flash.success("disapprove_successfully", "Disapproved successfully.");
      await onDone();
      void navigate({ to: "/project/approvals" });
    },
  });
  return (
    <div className="card mb-3">
      <div className="card-header">
        <strong>{t("label.record_decision", "Record decision")}</strong>
      </div>
      <div className="card-body">
        {decide.isError ? <Alert tone="error">{decide.error.message}</Alert> : null}
        <FormField label={t("label.approver_name", "Approver name")}>
          <Input value={approverName} onChange={(event) => setApproverName(event.target.value)} />
        </FormField>
        <FormField
          label={t("label.note", "Note")}
          help={t("help.required_to_disapprove", "required to disapprove")}
        >
          <Textarea rows={3} value={note} onChange={(event) => setNote(event.target.value)} />
        </FormField>
        <div className="d-flex gap-2">
          <Button disabled={decide.isPending} onClick={() => decide.mutate("approved")}>
            {t("label.approve", "Approve")}
          </Button>
          <Button
            variant="danger"
            disabled={decide.isPending || note.trim() === ""}
            onClick={() => decide.mutate("disapproved")}
          >
            {t("label.disapprove", "Disapprove")}
          </Button>
        </div>
      </div>
    </div>
  );
}
