import { useQuery, useQueryClient } from "@tanstack/react-query";
import { useNavigate } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { FormField } from "../../foundation/ui/FormField";
import { Input } from "../../foundation/ui/Input";
import { RichTextEditor } from "../../foundation/ui/RichTextEditor";
import { Alert } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { useFlash } from "../../foundation/ui/ToastProvider";
import {
  approvalCandidatesQuery,
  approvalDraftQuery,
  approvalKeys,
  createApproval,
  type CandidateFilter,
} from "../api/approvals";
import { HoursEntriesCard } from "../hours/HoursEntriesCard";
import { approvalEmailFields } from "./approvalEmailFields";
import { useGuardedMutation } from "../../foundation/actions/useGuardedMutation";

export type ApprovalBuilderProps = { filter: CandidateFilter };

type Email = { sendTo?: string; cc: string; topic?: string; message?: string | null };

/** The hours of one customer to submit and the e-mail that asks for their approval. */
export function ApprovalBuilder({ filter }: ApprovalBuilderProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const navigate = useNavigate();
  const queryClient = useQueryClient();
  const candidates = useQuery(approvalCandidatesQuery(filter));
  const draft = useQuery(approvalDraftQuery(filter.accountId));
  const [unticked, setUnticked] = useState<ReadonlySet<string>>(new Set());
  const [email, setEmail] = useState<Email>({ cc: "" });
  const [errors, setErrors] = useState<Record<string, string>>({});
  const create = useGuardedMutation({ mutationFn: createApproval });

  const rows = candidates.data ?? [];
  const selected = rows.filter((row) => !unticked.has(row.id));
  const sendTo = email.sendTo ?? draft.data?.sendTo ?? "";
  const topic = email.topic ?? draft.data?.topic ?? "";
  const message = email.message === undefined ? (draft.data?.message ?? null) : email.message;

  const toggle = (rowId: string) =>
    setUnticked((current) => {
      const next = new Set(current);
      if (next.has(rowId)) next.delete(rowId);
      else next.add(rowId);
      return next;
    });

  const submit = (sendEmail: boolean) => {
    setErrors({});
    create.mutate(
      {
        accountId: filter.accountId,
        projectId: filter.projectId ?? null,
        timesheetIds: selected.map((row) => row.id),
        sendTo,
        cc: email.cc.trim() === "" ? null : email.cc.trim(),
        topic,
        message: message ?? "",
        sendEmail,
      },
      {
        onSuccess: async (outcome) => {
          if (outcome.kind === "invalid") {
            setErrors(outcome.errors);
            flash.toast.error(t("label.check_highlighted_fields", "Check the highlighted fields."));
            return;
          }
          if (outcome.kind === "conflict") {
            await queryClient.invalidateQueries({ queryKey: approvalKeys.candidates });
            flash.toast.error(outcome.message);
            return;
          }
          if (outcome.kind === "failed") {
            flash.toast.error(outcome.message);
            return;
          }
          if (outcome.emailError !== null)
            flash.toast.error(
              t("label.approval_email_failed", {
                defaultValue: "The approval was created, but the email could not be sent: {{reason}}",
                reason: outcome.emailError,
              }),
            );
          else if (sendEmail)
            flash.success("send_approval_email_success", "The approval request has been sent.");
          else flash.success("approval_created", "Approval created. You can send it from this screen.");
          await Promise.all([
            queryClient.invalidateQueries({ queryKey: approvalKeys.lists }),
            queryClient.invalidateQueries({ queryKey: approvalKeys.candidates }),
          ]);
          void navigate({ to: "/project/approvals/$id", params: { id: outcome.id } });
        },
        onError: (error) => flash.toast.error(error.message),
      },
    );
  };

  return (
    <>
      <HoursEntriesCard
        entries={rows}
        pending={candidates.isPending}
        notice={
          <>
            {errors.timesheetIds ? (
              <Alert tone="error" className="m-2">
                {errors.timesheetIds}
              </Alert>
            ) : null}
            {candidates.isError ? (
              <Alert tone="error" className="m-2">
                {candidates.error.message}
              </Alert>
            ) : null}
          </>
        }
        emptyText={t(
          "label.no_hours_to_submit",
          "No hours to submit. Hours already in an approval, invoiced, or still running are not listed.",
        )}
        isChosen={(row) => !unticked.has(row.id)}
        onChoose={(row) => toggle(row.id)}
        onChooseAll={(chosen) => setUnticked(chosen ? new Set() : new Set(rows.map((row) => row.id)))}
      />
      <div className="card mb-3">
        <div className="card-body">
          <h2 className="h6">{t("label.email_to_customer", "Email to the customer")}</h2>
          <div className="row g-2">
            <div className="col-md-6">
              <FormField label={t("label.send_to", "Send to")} required error={errors.sendTo}>
                <Input
                  type="email"
                  value={sendTo}
                  onChange={(event) => setEmail((current) => ({ ...current, sendTo: event.target.value }))}
                />
              </FormField>
            </div>
            <div className="col-md-6">
              <FormField label={t("label.cc", "CC")} error={errors.cc}>
                <Input
                  type="email"
                  value={email.cc}
                  onChange={(event) => setEmail((current) => ({ ...current, cc: event.target.value }))}
                />
              </FormField>
            </div>
          </div>
          <FormField label={t("label.subject", "Subject")} required error={errors.topic}>
            <Input
              value={topic}
              onChange={(event) => setEmail((current) => ({ ...current, topic: event.target.value }))}
            />
          </FormField>
          <div className="mb-3">
            <div className="form-label">
              {t("label.message", "Message")} <span className="text-danger">*</span>
            </div>
            {draft.isPending ? (
              <p className="text-muted">{t("label.loading", "Loading…")}</p>
            ) : (
              <RichTextEditor
                label={t("label.message", "Message")}
                rows={8}
                value={message}
                placeholders={[approvalEmailFields()]}
                onChange={(html) => setEmail((current) => ({ ...current, message: html }))}
              />
            )}
            {errors.message ? <div className="text-danger small">{errors.message}</div> : null}
            <div className="form-text">
              {t(
                "help.approval_link",
                "Keep the approval link in the message — it is how the customer approves or rejects the hours.",
              )}
            </div>
          </div>
          <div className="d-flex justify-content-end gap-2">
            <Button
              variant="soft"
              disabled={selected.length === 0 || create.isPending}
              onClick={() => submit(false)}
            >
              {t("label.create_without_sending", "Create without sending")}
            </Button>
            <Button
              variant="primary"
              iconStart={<i className="fas fa-paper-plane" aria-hidden="true" />}
              disabled={selected.length === 0 || create.isPending}
              onClick={() => submit(true)}
            >
              {t("label.create_and_send", "Create and send")}
            </Button>
          </div>
        </div>
      </div>
    </>
  );
}
