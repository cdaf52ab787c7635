import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { Card } from "../../foundation/ui/Card";
import { productWorkflowQuery, useSetWorkflowStatus } from "../api/productView";

export type WorkflowPanelProps = { productId: string };

/** The product's workflow status, its change and its history. */
export function WorkflowPanel({ productId }: WorkflowPanelProps) {
  const { t } = useTranslation();
  const answer = useQuery(productWorkflowQuery(productId));
  const setStatus = useSetWorkflowStatus(productId);
  const [status, setStatusChoice] = useState("");
  const [remarks, setRemarks] = useState("");
  // The select follows the stored status whenever a new answer arrives.
  const [seen, setSeen] = useState(answer.data);
  if (answer.data !== seen) {
    setSeen(answer.data);
    setStatusChoice(answer.data?.currentStatus ?? "");
  }
  const data = answer.data;
  return (
    <Card title={t("label.workflow_status", "Workflow status")}>
      {answer.isError ? <p className="text-danger mb-0">{answer.error.message}</p> : null}
      {data?.canEdit ? (
        <form
          className="d-grid gap-2 mb-3"
          onSubmit={(event) => {
            event.preventDefault();
            setStatus.mutate(
              { status: status === "" ? null : status, remarks: remarks.trim() === "" ? null : remarks },
              { onSuccess: () => setRemarks("") },
            );
          }}
        >
          <label className="form-label mb-0" htmlFor="product-workflow-status">
            {t("label.status", "Status")}
          </label>
          <select
            id="product-workflow-status"
            className="form-select form-select-sm"
            value={status}
            onChange={(event) => setStatusChoice(event.target.value)}
          >
            <option value="">—</option>
            {data.statuses.map((entry) => (
              <option key={entry.status} value={entry.status}>
                {entry.isDefault ? `${entry.status}${t("label.default_suffix", " (default)")}` : entry.status}
              </option>
            ))}
          </select>
          <input
            className="form-control form-control-sm"
            aria-label={t("label.remarks_optional", "Remarks (optional)")}
            placeholder={t("label.remarks_optional", "Remarks (optional)")}
            value={remarks}
            onChange={(event) => setRemarks(event.target.value)}
          />
          {setStatus.isError ? <p className="text-danger small mb-0">{setStatus.error.message}</p> : null}
          <button type="submit" className="btn btn-sm btn-primary" disabled={setStatus.isPending}>
            {t("label.update_status", "Update status")}
          </button>
        </form>
      ) : data ? (
        <p className="small">
          {t("label.current_status", "Current status")}: {data.currentStatus ?? "—"}
        </p>
      ) : null}
      {data ? (
        <>
          <h3 className="h6">{t("label.history", "History")}</h3>
          {data.history.length === 0 ? (
            <p className="small text-muted mb-0">{t("label.no_history", "No history.")}</p>
          ) : (
            <ul className="list-unstyled small mb-0">
              {data.history.map((entry) => (
                <li key={entry.id}>
                  <strong>{entry.status ?? t("label.cleared", "(cleared)")}</strong>{" "}
                  <span className="text-muted">{entry.createdOn ?? ""}</span>
                  {entry.remarks ? <div>{entry.remarks}</div> : null}
                </li>
              ))}
            </ul>
          )}
        </>
      ) : null}
    </Card>
  );
}
