import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { usePageTitle } from "../../foundation/navigation/PageTitleContext";
import { QueryView } from "../../foundation/ui/QueryView";
import { integrationLogsQuery } from "../api/integrations";

const statusClasses: Record<string, string> = {
  done: "bg-success",
  error: "bg-danger",
  warning: "bg-warning text-dark",
  running: "bg-primary",
  waiting: "bg-secondary",
  queued: "bg-info text-dark",
};

const count = (value: number | null | undefined) => (value ?? 0).toLocaleString();

/** What the connectors did, filtered by type. */
export function IntegrationLogsPage() {
  const { t } = useTranslation();
  const [filter, setFilter] = useState("");
  const title = t("label.integration_logs", { defaultValue: "Integration logs" });
  usePageTitle(filter ? `${title} — ${filter}` : title);
  const logs = useQuery(integrationLogsQuery(filter.trim()));

  const content = (
    <QueryView
      query={logs}
      isEmpty={(list) => list.length === 0}
      empty={<p className="text-muted">{t("label.no_logs_found", { defaultValue: "No logs found." })}</p>}
    >
      {(list) => (
        <>
          <div className="table-responsive">
            <table className="table table-sm align-middle">
              <thead>
                <tr>
                  <th scope="col">{t("label.integration", { defaultValue: "Integration" })}</th>
                  <th scope="col">{t("label.status", { defaultValue: "Status" })}</th>
                  <th scope="col">{t("label.started", { defaultValue: "Started" })}</th>
                  <th scope="col">{t("label.duration_ms", { defaultValue: "Duration (ms)" })}</th>
                  <th scope="col">{t("label.processed", { defaultValue: "Processed" })}</th>
                  <th scope="col">{t("label.inserted", { defaultValue: "Inserted" })}</th>
                  <th scope="col">{t("label.updated", { defaultValue: "Updated" })}</th>
                  <th scope="col">{t("label.errors", { defaultValue: "Errors" })}</th>
                  <th scope="col">{t("label.warnings", { defaultValue: "Warnings" })}</th>
                </tr>
              </thead>
              <tbody>
                {list.map((log, index) => (
                  <tr key={String(log.id ?? index)}>
                    <td>{log.integrationName}</td>
                    <td>
                      {log.status ? (
                        <span className={`badge ${statusClasses[log.status] ?? "bg-secondary"}`}>
                          {log.status}
                        </span>
                      ) : (
                        "—"
                      )}
                    </td>
                    <td>{log.startedOn}</td>
                    <td>{count(log.duration)}</td>
                    <td>{count(log.rowsProcessed)}</td>
                    <td>{count(log.rowsInserted)}</td>
                    <td>{count(log.rowsUpdated)}</td>
                    <td className={(log.rowsError ?? 0) > 0 ? "text-danger fw-bold" : undefined}>
                      {count(log.rowsError)}
                    </td>
                    <td className={(log.rowsWarning ?? 0) > 0 ? "text-warning fw-bold" : undefined}>
                      {count(log.rowsWarning)}
                    </td>
                  </tr>
                ))}
              </tbody>
            </table>
          </div>
          {list
            .filter((log) => log.taskMessage)
            .map((log, index) => (
              <p key={`${String(log.id ?? index)}-message`} className="small mb-1">
                <strong>{log.integrationName}</strong>: {log.taskMessage}
              </p>
            ))}
        </>
      )}
    </QueryView>
  );

  return (
    <>
      <input
        className="form-control mb-3"
        style={{ maxWidth: 320 }}
        placeholder={t("label.filter_by_type", { defaultValue: "Filter by type…" })}
        aria-label={t("label.filter_by_type", { defaultValue: "Filter by type…" })}
        value={filter}
        onChange={(event) => setFilter(event.target.value)}
      />
      {content}
    </>
  );
}
