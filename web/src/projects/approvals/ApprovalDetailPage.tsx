import { useQuery, useQueryClient } from "@tanstack/react-query";
import { Link, useRouter } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { z } from "zod";
import { RecordHeader } from "../../foundation/navigation/RecordHeader";
import { isInAppPath } from "../../foundation/safety/links";
import { Alert } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { downloadFile } from "../../foundation/ui/downloadFile";
import { useFlash } from "../../foundation/ui/ToastProvider";
import {
  approvalKeys,
  approvalPdfPath,
  approvalQuery,
  postApprovalAction,
  type ApprovalDetail,
} from "../api/approvals";
import { ApprovalBulkCard } from "./ApprovalBulkCard";
import { ApprovalDecisionCard } from "./ApprovalDecisionCard";
import { ApprovalInvoiceOptions } from "./ApprovalInvoiceOptions";
import { ApprovalSignature } from "./ApprovalSignature";
import { ApprovalStatusBadge } from "./ApprovalStatusBadge";
import { useGuardedMutation } from "../../foundation/actions/useGuardedMutation";

export type ApprovalDetailPageProps = { approvalId: string };

/** "Created" in the browser's locale; an unreadable value as it is; "—" when empty. */
function createdText(value: string | null): string {
  if (value === null || value.trim() === "") return "—";
  const parsed = new Date(value.replace(" ", "T"));
  return Number.isNaN(parsed.getTime()) ? value : parsed.toLocaleString();
}

const isDecided = (status: string | null) => status === "approved" || status === "disapproved";

/** One approval at /project/approvals/$id: what was sent, its hours, and the owner's actions while open. */
export function ApprovalDetailPage({ approvalId }: ApprovalDetailPageProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const queryClient = useQueryClient();
  const detail = useQuery(approvalQuery(approvalId));
  const [invoiceOpen, setInvoiceOpen] = useState(false);
  const refresh = () =>
    Promise.all([
      queryClient.invalidateQueries({ queryKey: approvalKeys.detail(approvalId) }),
      queryClient.invalidateQueries({ queryKey: approvalKeys.lists }),
    ]);
  const send = useGuardedMutation({
    mutationFn: () => postApprovalAction(approvalId, "send-email", {}, z.unknown()),
    onSuccess: async () => {
      flash.success("send_approval_email_success", "Approval email sent. The customer can now sign it.");
      await refresh();
    },
    onError: (error) => flash.toast.error(error.message),
  });

  if (detail.isError) return <Alert tone="error">{detail.error.message}</Alert>;
  if (!detail.data) return <p className="text-muted">{t("label.loading", "Loading…")}</p>;
  const { approval, timesheets } = detail.data;
  const decided = isDecided(approval.approvalStatus);
  const pdf = () =>
    downloadFile(approvalPdfPath(approvalId), "timesheet-approval.pdf").catch((error: unknown) =>
      flash.toast.error(
        error instanceof Error && error.message
          ? error.message
          : t("label.pdf_failed", "Could not download the PDF."),
      ),
    );

  return (
    <div className="container-fluid py-3">
      <RecordHeader
        back={{ to: "/project/approvals" }}
        recordName={`${t("label.approval_dash", "Approval — ")}${approval.name || approval.topic || "—"}`}
        badges={
          <ApprovalStatusBadge status={approval.approvalStatus} emptyLabel={t("label.new_status", "New")} />
        }
        actions={
          <>
            {approval.approvalStatus === "approved" && approval.accountId ? (
              <Link
                className="btn btn-primary"
                to="/project/invoice-hours"
                search={{ accountId: approval.accountId, approvalId }}
              >
                {t("label.create_invoice", "Create invoice")}
              </Link>
            ) : null}
            <Button variant="secondary" onClick={() => void pdf()}>
              {t("label.pdf", "PDF")}
            </Button>
          </>
        }
      />
      <div className="row g-3">
        <div className="col-lg-5">
          <InformationCard approval={approval} decided={decided} approvalId={approvalId} />
          <div className="card mb-3">
            <div className="card-header">
              <strong>{t("label.timesheets", "Timesheets")}</strong>
            </div>
            {timesheets.length === 0 ? (
              <p className="text-muted p-3 mb-0">
                {t("label.no_linked_timesheets", "No linked timesheets.")}
              </p>
            ) : (
              <table className="table table-sm mb-0">
                <thead>
                  <tr>
                    <th>{t("label.project", "Project")}</th>
                    <th>{t("label.date", "Date")}</th>
                    <th>{t("label.time", "Time")}</th>
                  </tr>
                </thead>
                <tbody>
                  {timesheets.map((entry) => (
                    <tr key={entry.id}>
                      <td>{entry.projectName ?? "—"}</td>
                      <td>{entry.date ?? "—"}</td>
                      <td>{entry.time ?? "—"}</td>
                    </tr>
                  ))}
                </tbody>
              </table>
            )}
          </div>
        </div>
        {decided ? null : (
          <div className="col-lg-7">
            <div className="card mb-3">
              <div className="card-header">
                <strong>{t("label.owner_actions", "Owner actions")}</strong>
              </div>
              <div className="card-body">
                <div className="d-flex flex-wrap gap-2">
                  <Button
                    variant="primary"
                    disabled={send.isPending || approval.sendTo === null || approval.sendTo === ""}
                    title={
                      approval.sendTo
                        ? undefined
                        : t("label.approval_no_recipient", "This approval has no recipient.")
                    }
                    onClick={() => send.mutate()}
                  >
                    {send.isPending
                      ? t("label.sending", "Sending…")
                      : approval.approvalStatus === "in_progress"
                        ? t("label.resend_approval_email", "Resend approval email")
                        : t("label.send_approval_email", "Send approval email")}
                  </Button>
                  <Button variant="soft" onClick={() => setInvoiceOpen((open) => !open)}>
                    {invoiceOpen
                      ? t("label.hide_invoice_options", "Hide invoice options")
                      : t("label.create_invoice_from_approval", "Create invoice from approval")}
                  </Button>
                </div>
                <p className="form-text mb-0">
                  {t(
                    "label.send_approval_help",
                    "Sending the email marks the approval as in progress and lets the customer sign it on the public page.",
                  )}
                </p>
              </div>
            </div>
            {invoiceOpen ? <ApprovalInvoiceCard approvalId={approvalId} /> : null}
            {timesheets.length > 0 ? (
              <ApprovalBulkCard approvalId={approvalId} timesheets={timesheets} onDone={refresh} />
            ) : null}
            <ApprovalDecisionCard approvalId={approvalId} onDone={refresh} />
          </div>
        )}
      </div>
    </div>
  );
}

type InformationCardProps = { approval: ApprovalDetail["approval"]; decided: boolean; approvalId: string };

function InformationCard({ approval, decided, approvalId }: InformationCardProps) {
  const { t } = useTranslation();
  const row = (label: string, value: string | null) => (
    <>
      <dt className="col-5 text-muted fw-normal">{label}</dt>
      <dd className="col-7">{value === null || value === "" ? "—" : value}</dd>
    </>
  );
  return (
    <div className="card mb-3">
      <div className="card-body">
        <dl className="row mb-0">
          {row(t("label.work_for", "Work for"), approval.accountName)}
          {row(t("label.sent_to", "Sent to"), approval.sendTo)}
          {row(t("label.created", "Created"), createdText(approval.createdOn))}
          {row(t("label.topic", "Topic"), approval.topic)}
          {decided ? (
            <>
              {row(t("label.decision_by", "Decision by"), approval.approverName)}
              {row(t("label.decision_date", "Decision date"), approval.approvalDate)}
              {approval.note ? row(t("label.note", "Note"), approval.note) : null}
            </>
          ) : null}
        </dl>
        {decided && approval.hasSignature ? <ApprovalSignature approvalId={approvalId} /> : null}
      </div>
    </div>
  );
}

function ApprovalInvoiceCard({ approvalId }: { approvalId: string }) {
  const { t } = useTranslation();
  const flash = useFlash();
  const router = useRouter();
  return (
    <ApprovalInvoiceOptions
      approvalId={approvalId}
      onRedirect={(redirect) => {
        // Only an address inside the client is followed; anything else would take the window off it.
        if (redirect !== null && isInAppPath(redirect)) {
          router.history.push(redirect);
          return;
        }
        flash.toast.error(
          redirect === null
            ? t("label.invoice_not_prepared", "The invoice could not be prepared.")
            : t(
                "label.invoice_address_refused",
                "The invoice address lies outside the app and was not opened.",
              ),
        );
      }}
    />
  );
}
