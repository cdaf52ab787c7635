import { useQuery, useQueryClient } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { formatDateTime } from "../../foundation/format/dateFormat";
import { openSafeLink } from "../../foundation/safety/openSafeLink";
import { toServiceUrl } from "../../foundation/safety/serviceUrl";
import { documentKeys } from "../api/documents";
import { quoteApprovalStatusQuery, resetQuoteApproval, setQuoteApproval } from "../api/quoteApproval";
import { QuoteReminderForm } from "./QuoteReminderForm";
import "./quoteApproval.css";

export type QuoteApprovalModalProps = { quoteId: string; onClose: () => void };

type Tab = "status" | "reminder";

const messageOf = (failure: unknown, fallback: string) =>
  failure instanceof Error && failure.message ? failure.message : fallback;

/** The customer's approval of an issued quote: see and set it, reset it, remind the customer. */
export function QuoteApprovalModal({ quoteId, onClose }: QuoteApprovalModalProps) {
  const { t } = useTranslation();
  const queryClient = useQueryClient();
  const status = useQuery(quoteApprovalStatusQuery(quoteId));
  const [tab, setTab] = useState<Tab>("status");
  const [choice, setChoice] = useState("");
  const [note, setNote] = useState("");
  const [error, setError] = useState<string | null>(null);
  const [success, setSuccess] = useState<string | null>(null);
  const [busy, setBusy] = useState<"save" | "reset" | null>(null);
  const data = status.data;
  // An empty choice follows the quote's current status.
  const current = data?.documentStatusAccount == null ? "" : String(data.documentStatusAccount);
  const shownChoice = choice === "" ? current : choice;

  const run = (kind: "save" | "reset", action: () => Promise<unknown>, done: string, failed: string) => {
    setError(null);
    setSuccess(null);
    setBusy(kind);
    action()
      .then(() => {
        setSuccess(done);
        if (kind === "reset") setChoice("");
        // The quote's status shows in its lists and editor as well.
        return queryClient.invalidateQueries({ queryKey: documentKeys.all });
      })
      .catch((failure: unknown) => setError(messageOf(failure, failed)))
      .finally(() => setBusy(null));
  };

  return (
    <div className="qa-modal-backdrop" onClick={(event) => event.target === event.currentTarget && onClose()}>
      <div className="qa-modal" role="dialog" aria-modal="true" aria-label="Quote approval">
        <div className="d-flex align-items-center justify-content-between mb-2">
          <h2 className="h5 mb-0">Quote approval{data?.documentNumber ? ` — ${data.documentNumber}` : ""}</h2>
          <button
            type="button"
            className="btn btn-link p-0"
            aria-label={t("label.close", "Close")}
            onClick={onClose}
          >
            ×
          </button>
        </div>
        {status.isLoading && <p>{t("label.loading", "Loading…")}</p>}
        {status.isError && <p className="qa-error">{messageOf(status.error, "Failed to load.")}</p>}
        {data && (
          <>
            <div className="qa-tabs" role="tablist">
              <button
                type="button"
                role="tab"
                aria-selected={tab === "status"}
                onClick={() => setTab("status")}
              >
                {t("label.status", "Status")}
              </button>
              {data.canSendReminder && (
                <button
                  type="button"
                  role="tab"
                  aria-selected={tab === "reminder"}
                  onClick={() => setTab("reminder")}
                >
                  {t("label.reminder", "Reminder")}
                </button>
              )}
            </div>
            {error !== null && <p className="qa-error">{error}</p>}
            {success !== null && <p className="qa-success">{success}</p>}
            {tab === "status" ? (
              <div className="d-grid gap-2">
                <dl className="qa-summary mb-0">
                  <dt>{t("label.customer", "Customer")}</dt>
                  <dd>{data.accountName || "—"}</dd>
                  <dt>{t("label.approved", "Approved")}</dt>
                  <dd>{data.approvalStatus ? "Yes" : "No"}</dd>
                  {data.approvalStatus && (
                    <>
                      <dt>{t("label.approved_by", "Approved by")}</dt>
                      <dd>{data.approverName || "—"}</dd>
                      <dt>{t("label.approval_date", "Approval date")}</dt>
                      <dd>{data.approvalDate ? formatDateTime(data.approvalDate) : "—"}</dd>
                    </>
                  )}
                </dl>
                <label className="form-label mb-0">
                  {t("label.set_status", "Set status")}
                  <select
                    className="form-select"
                    value={shownChoice}
                    onChange={(event) => setChoice(event.target.value)}
                  >
                    <option value="">— select —</option>
                    {data.statusChoices.map((option) => (
                      <option key={option.value} value={option.value}>
                        {option.label}
                      </option>
                    ))}
                  </select>
                </label>
                <label className="form-label mb-0">
                  {t("label.note_optional", "Note (optional)")}
                  <textarea
                    className="form-control"
                    rows={2}
                    value={note}
                    onChange={(event) => setNote(event.target.value)}
                  />
                </label>
                <div className="d-flex flex-wrap gap-2 align-items-center">
                  <button
                    type="button"
                    className="btn btn-primary"
                    disabled={shownChoice === "" || busy !== null}
                    onClick={() =>
                      run(
                        "save",
                        () => setQuoteApproval(quoteId, Number(shownChoice), note),
                        "Status updated.",
                        "Failed to update status.",
                      )
                    }
                  >
                    {busy === "save" ? "Saving…" : "Save status"}
                  </button>
                  <button
                    type="button"
                    className="btn btn-danger"
                    disabled={!data.approvalStatus || busy !== null}
                    onClick={() =>
                      run(
                        "reset",
                        () => resetQuoteApproval(quoteId),
                        "Approval reset.",
                        "Failed to reset approval.",
                      )
                    }
                  >
                    {busy === "reset" ? "Resetting…" : "Reset approval"}
                  </button>
                  {data.approvalPageUrl && (
                    <button
                      type="button"
                      className="btn btn-link"
                      onClick={() => void openSafeLink(toServiceUrl(data.approvalPageUrl))}
                    >
                      {t("label.open_public_approval_page", "Open public approval page")}
                    </button>
                  )}
                </div>
              </div>
            ) : (
              <QuoteReminderForm
                quoteId={quoteId}
                onSent={() => {
                  setError(null);
                  setSuccess("Reminder sent.");
                }}
              />
            )}
          </>
        )}
      </div>
    </div>
  );
}
