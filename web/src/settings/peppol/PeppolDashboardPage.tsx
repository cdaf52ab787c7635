import { useQuery, useQueryClient } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { usePageTitle } from "../../foundation/navigation/PageTitleContext";
import { Alert } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { Card } from "../../foundation/ui/Card";
import { peppolAction, peppolDashboardQuery } from "../api/peppol";
import { averageMinutes, lookupText, successRate } from "../model/peppolFigures";

const statusClasses: Record<string, string> = {
  completed: "bg-success",
  error: "bg-danger",
  start: "bg-secondary",
  in_progress: "bg-warning text-dark",
};

type Notice = { ok: boolean; text: string } | null;

/** Traffic over the e-invoicing network and the participant actions. */
export function PeppolDashboardPage() {
  const { t } = useTranslation();
  usePageTitle(t("label.peppol_log_dashboard", { defaultValue: "Peppol log dashboard" }));
  const queryClient = useQueryClient();
  const [action, setAction] = useState("");
  const dashboard = useQuery(peppolDashboardQuery(action));
  const [running, setRunning] = useState<string | null>(null);
  const [notice, setNotice] = useState<Notice>(null);
  const [ownId, setOwnId] = useState("");
  const [party, setParty] = useState({ peppolId: "", name: "", countryCode: "" });
  const [ownData, setOwnData] = useState<unknown>(undefined);
  const [partyData, setPartyData] = useState<unknown>(undefined);

  const run = async (
    name: string,
    body: Record<string, string> | undefined,
    reload: boolean,
    keep?: (data: unknown) => void,
  ) => {
    setRunning(name);
    try {
      const answer = await peppolAction(name, body);
      setNotice({ ok: true, text: answer.msg || t("label.done", { defaultValue: "Done." }) });
      keep?.(answer.data);
      if (reload) await queryClient.invalidateQueries({ queryKey: ["peppol-dashboard"] });
    } catch (error) {
      setNotice({ ok: false, text: error instanceof Error ? error.message : String(error) });
    } finally {
      setRunning(null);
    }
  };
  const busy = running !== null;
  const filled = (fields: Record<string, string>) =>
    Object.fromEntries(
      Object.entries(fields)
        .filter(([, value]) => value.trim() !== "")
        .map(([key, value]) => [key, value.trim()]),
    );

  if (dashboard.error) return <Alert tone="error">{dashboard.error.message}</Alert>;
  if (!dashboard.data) return <p>{t("label.loading", { defaultValue: "Loading…" })}</p>;
  const { kpi, logs, actions } = dashboard.data;
  const tiles: Array<[string, string, string | null]> = [
    [
      t("label.sent_30d", { defaultValue: "Sent (30d)" }),
      kpi.sent30d.toLocaleString(),
      `prev: ${String(kpi.prevSent30d)}`,
    ],
    [
      t("label.completed_30d", { defaultValue: "Completed (30d)" }),
      kpi.completed30d.toLocaleString(),
      `${String(successRate(kpi.sent30d, kpi.completed30d))}% success`,
    ],
    [t("label.errors_30d", { defaultValue: "Errors (30d)" }), kpi.error30d.toLocaleString(), null],
    [t("label.sent_7d", { defaultValue: "Sent (7d)" }), kpi.sent7d.toLocaleString(), null],
    [t("label.sent_today", { defaultValue: "Sent today" }), kpi.sentToday.toLocaleString(), null],
    [
      t("label.unique_receivers_30d", { defaultValue: "Unique receivers (30d)" }),
      kpi.uniqueReceivers30d.toLocaleString(),
      null,
    ],
    [
      t("label.avg_processing_time", { defaultValue: "Avg processing time" }),
      averageMinutes(kpi.avgSeconds),
      null,
    ],
  ];

  return (
    <>
      <Card title={t("label.participant_actions", { defaultValue: "Participant actions" })} className="mb-3">
        {notice ? (
          <p className={notice.ok ? "text-success" : "text-danger"} role="status">
            {notice.text}
          </p>
        ) : null}
        <div className="d-flex flex-wrap gap-2 mb-3">
          <Button disabled={busy} onClick={() => void run("register-company", undefined, true)}>
            {running === "register-company"
              ? t("label.registering", { defaultValue: "Registering…" })
              : t("label.register_company", { defaultValue: "Register company" })}
          </Button>
          <button
            type="button"
            className="btn btn-outline-danger"
            disabled={busy}
            onClick={() => void run("deregister-company", undefined, true)}
          >
            {running === "deregister-company"
              ? t("label.deregistering", { defaultValue: "Deregistering…" })
              : t("label.deregister_company", { defaultValue: "Deregister company" })}
          </button>
        </div>
        <div className="row g-3">
          <div className="col-lg-6">
            <label className="form-label" htmlFor="peppol-own-id">
              {t("label.lookup_own_company_optional_peppol_id", {
                defaultValue: "Lookup own company (optional Peppol ID)",
              })}
            </label>
            <div className="input-group">
              <input
                id="peppol-own-id"
                className="form-control"
                placeholder="0106:12345678"
                value={ownId}
                onChange={(event) => setOwnId(event.target.value)}
              />
              <Button
                variant="secondary"
                disabled={busy}
                onClick={() => void run("lookup-company", filled({ peppolId: ownId }), false, setOwnData)}
              >
                {t("label.lookup", { defaultValue: "Lookup" })}
              </Button>
            </div>
            {ownData !== undefined ? (
              <pre className="small bg-light p-2 mt-2">{lookupText(ownData)}</pre>
            ) : null}
          </div>
          <div className="col-lg-6">
            <div className="form-label">
              {t("label.lookup_party_counterparty", { defaultValue: "Lookup party (counterparty)" })}
            </div>
            <div className="row g-2">
              <div className="col-md-5">
                <input
                  className="form-control"
                  aria-label="Peppol ID *"
                  placeholder={t("label.peppol_id", { defaultValue: "Peppol ID *" })}
                  value={party.peppolId}
                  onChange={(event) => setParty({ ...party, peppolId: event.target.value })}
                />
              </div>
              <div className="col-md-3">
                <input
                  className="form-control"
                  aria-label="Name"
                  placeholder={t("label.name", { defaultValue: "Name" })}
                  value={party.name}
                  onChange={(event) => setParty({ ...party, name: event.target.value })}
                />
              </div>
              <div className="col-md-2">
                <input
                  className="form-control"
                  aria-label="Country"
                  placeholder={t("label.country", { defaultValue: "Country" })}
                  value={party.countryCode}
                  onChange={(event) => setParty({ ...party, countryCode: event.target.value })}
                />
              </div>
              <div className="col-md-2">
                <Button
                  variant="secondary"
                  disabled={busy || party.peppolId.trim() === ""}
                  onClick={() => void run("lookup-party", filled(party), true, setPartyData)}
                >
                  {t("label.lookup", { defaultValue: "Lookup" })}
                </Button>
              </div>
            </div>
            {partyData !== undefined ? (
              <pre className="small bg-light p-2 mt-2">{lookupText(partyData)}</pre>
            ) : null}
          </div>
        </div>
      </Card>
      <div className="row row-cols-2 row-cols-md-4 row-cols-xl-7 g-3 mb-3">
        {tiles.map(([label, value, under]) => (
          <div key={label} className="col">
            <div className="border rounded p-3 h-100">
              <div className="small text-muted">{label}</div>
              <div className="fs-4 fw-semibold">{value}</div>
              {under ? <div className="small text-muted">{under}</div> : null}
            </div>
          </div>
        ))}
      </div>
      <Card>
        <div className="d-flex align-items-center gap-2 mb-3">
          <label htmlFor="peppol-action-filter" className="mb-0">
            {t("label.filter_by_action", { defaultValue: "Filter by action:" })}
          </label>
          <select
            id="peppol-action-filter"
            className="form-select w-auto"
            value={action}
            onChange={(event) => setAction(event.target.value)}
          >
            <option value="">{t("label.all", { defaultValue: "All" })}</option>
            {actions.map((entry) => (
              <option key={entry} value={entry}>
                {entry}
              </option>
            ))}
          </select>
        </div>
        {logs.length === 0 ? (
          <p className="text-muted mb-0">
            {t("label.no_log_entries_found", { defaultValue: "No log entries found." })}
          </p>
        ) : (
          <div className="table-responsive">
            <table className="table table-sm align-middle mb-0">
              <thead>
                <tr>
                  <th scope="col">{t("label.date", { defaultValue: "Date" })}</th>
                  <th scope="col">{t("label.action", { defaultValue: "Action" })}</th>
                  <th scope="col">{t("label.status", { defaultValue: "Status" })}</th>
                  <th scope="col">{t("label.document", { defaultValue: "Document" })}</th>
                  <th scope="col">{t("label.customer", { defaultValue: "Customer" })}</th>
                  <th scope="col">{t("label.receiver", { defaultValue: "Receiver" })}</th>
                  <th scope="col">{t("label.error", { defaultValue: "Error" })}</th>
                </tr>
              </thead>
              <tbody>
                {logs.map((log) => (
                  <tr key={log.id}>
                    <td>{log.createdOn}</td>
                    <td>
                      <span className="badge bg-light text-dark">{log.action}</span>
                    </td>
                    <td>
                      {log.transactionStatus ? (
                        <span className={`badge ${statusClasses[log.transactionStatus] ?? "bg-secondary"}`}>
                          {log.transactionStatus}
                        </span>
                      ) : (
                        "—"
                      )}
                    </td>
                    <td>
                      {log.documentTitle || "—"}
                      <div className="small text-muted">{log.documentType}</div>
                    </td>
                    <td>{log.customerName}</td>
                    <td className="font-monospace">{log.receiverId}</td>
                    <td className="text-danger">{log.transactionError}</td>
                  </tr>
                ))}
              </tbody>
            </table>
          </div>
        )}
      </Card>
    </>
  );
}
