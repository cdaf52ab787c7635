import { Link, useNavigate, useSearch } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { DateField } from "../../foundation/format/DateField";
import { HeaderActions } from "../../foundation/navigation/HeaderActions";
import { usePageTitle } from "../../foundation/navigation/PageTitleContext";
import { Alert } from "../../foundation/ui/Badge";
import { useReportQuery } from "../api/reports";
import { ReportExportButton } from "../../foundation/ui/reportBlocks/ReportExportButton";
import { rowsAt } from "../model/answerPaths";
import { addressSearch, reportParams, type ReportSearch } from "../model/reportParams";
import { reportExportPaths } from "../scheme/reportExportPaths";
import { connectorTypeLabel, connectorTypes, countOrDash, runStatusClass } from "./connectorRuns";

const text = (value: unknown) =>
  typeof value === "string" || typeof value === "number" ? String(value) : "";

/** The run log of the integration connectors, by type and by the days the runs started. */
export function IntegrationConnectorsReport() {
  const { t } = useTranslation();
  const navigate = useNavigate();
  usePageTitle("Integration connector logs");
  const search = useSearch({ from: "/report/integration-connectors" });
  const type = text(search.type) || "all";
  const report = useReportQuery("integration-connectors", search);
  const [dates, setDates] = useState({
    from: text(search.dateFrom) || null,
    to: text(search.dateTo) || null,
  });
  const write = (change: ReportSearch) =>
    void navigate({
      to: ".",
      search: (previous: Record<string, unknown>) =>
        addressSearch({ ...previous, ...change } as ReportSearch),
    });
  const answered = report.data?.integrationTypes;
  const types = connectorTypes(Array.isArray(answered) ? answered.map(String) : undefined);
  const rows = rowsAt(report.data, "rows");

  return (
    <div className="report-page d-grid gap-3">
      <HeaderActions>
        <ReportExportButton
          reportPath={reportExportPaths.integrationConnectors}
          params={reportParams(search)}
        />
      </HeaderActions>
      <div className="d-flex flex-wrap align-items-end gap-3">
        <div>
          <label className="form-label small mb-1" htmlFor="connector-type">
            {t("label.integration", "Integration")}
          </label>
          <select
            id="connector-type"
            className="form-select form-select-sm"
            value={type}
            onChange={(event) =>
              write({ type: event.target.value === "all" ? undefined : event.target.value })
            }
          >
            {types.map((option) => (
              <option key={option} value={option}>
                {option === "all"
                  ? t("label.all_integrations", "All integrations")
                  : connectorTypeLabel(option)}
              </option>
            ))}
          </select>
        </div>
        <form
          className="d-flex flex-wrap align-items-end gap-2"
          onSubmit={(event) => {
            event.preventDefault();
            write({ dateFrom: dates.from ?? undefined, dateTo: dates.to ?? undefined });
          }}
        >
          <div>
            <label className="form-label small mb-1" htmlFor="connector-from">
              {t("label.from", "From")}
            </label>
            <DateField
              id="connector-from"
              size="sm"
              value={dates.from}
              onChange={(value) => setDates((previous) => ({ ...previous, from: value }))}
            />
          </div>
          <div>
            <label className="form-label small mb-1" htmlFor="connector-to">
              {t("label.to", "To")}
            </label>
            <DateField
              id="connector-to"
              size="sm"
              value={dates.to}
              onChange={(value) => setDates((previous) => ({ ...previous, to: value }))}
            />
          </div>
          <button type="submit" className="btn btn-primary btn-sm">
            {t("label.filter", "Filter")}
          </button>
        </form>
      </div>
      {report.error !== null ? (
        <Alert tone="error">{report.error.message}</Alert>
      ) : report.data === undefined ? (
        <p className="text-muted">{t("label.loading", "Loading…")}</p>
      ) : (
        <div className="card">
          <div className="table-responsive">
            <table className="table table-sm align-middle mb-0">
              <thead>
                <tr>
                  <th scope="col">{t("label.integration", "Integration")}</th>
                  <th scope="col">{t("label.status", "Status")}</th>
                  <th scope="col">{t("label.started", "Started")}</th>
                  <th scope="col" className="text-end">
                    {t("label.duration_ms", "Duration (ms)")}
                  </th>
                  <th scope="col" className="text-end">
                    {t("label.processed", "Processed")}
                  </th>
                  <th scope="col" className="text-end">
                    {t("label.inserted", "Inserted")}
                  </th>
                  <th scope="col" className="text-end">
                    {t("label.updated", "Updated")}
                  </th>
                  <th scope="col" className="text-end">
                    {t("label.errors", "Errors")}
                  </th>
                  <th scope="col">{t("label.message", "Message")}</th>
                  <th scope="col" aria-label={t("label.actions", "Actions")} />
                </tr>
              </thead>
              <tbody>
                {rows.length === 0 ? (
                  <tr>
                    <td colSpan={10} className="text-muted text-center py-4">
                      {t("label.no_connector_runs", "No log entries found for the selected filters.")}
                    </td>
                  </tr>
                ) : (
                  rows.map((row) => {
                    const status = text(row.status);
                    return (
                      <tr key={text(row.id)}>
                        <td>{text(row.integrationName)}</td>
                        <td>
                          <span className={`badge ${runStatusClass(status)}`}>{status || "—"}</span>
                        </td>
                        <td className="text-nowrap">{text(row.startedOn) || "—"}</td>
                        <td className="text-end qv-tabular">{text(row.duration) || "—"}</td>
                        <td className="text-end qv-tabular">{text(row.rowsProcessed) || "—"}</td>
                        <td className="text-end qv-tabular text-success">{countOrDash(row.rowsInserted)}</td>
                        <td className="text-end qv-tabular">{countOrDash(row.rowsUpdated)}</td>
                        <td className="text-end qv-tabular text-danger">{countOrDash(row.rowsError)}</td>
                        <td
                          className="text-truncate"
                          style={{ maxWidth: "16rem" }}
                          title={text(row.taskMessage)}
                        >
                          {text(row.taskMessage)}
                        </td>
                        <td className="text-end">
                          <Link
                            className="btn btn-sm btn-outline-secondary"
                            to="/report/integration-connector-lines/$type/$headerId"
                            params={{ type, headerId: text(row.id) }}
                          >
                            {t("label.lines", "Lines")}
                          </Link>
                        </td>
                      </tr>
                    );
                  })
                )}
              </tbody>
            </table>
          </div>
        </div>
      )}
    </div>
  );
}
