import { Link, useNavigate, useSearch } from "@tanstack/react-router";
import { useState, type ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { toApiError } from "../../foundation/api/apiError";
import { apiFetch } from "../../foundation/api/apiFetch";
import { formatMoney } from "../../foundation/format/numberFormat";
import { HeaderActions } from "../../foundation/navigation/HeaderActions";
import { usePageTitle } from "../../foundation/navigation/PageTitleContext";
import { Alert } from "../../foundation/ui/Badge";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { useReportQuery } from "../api/reports";
import { rowsAt, type ReportAnswer } from "../model/answerPaths";
import { addressSearch, type ReportSearch } from "../model/reportParams";
import { StatCard } from "../scheme/StatCard";
import { averageMinutes, successRateLine, transactionStatusClass } from "./eInvoicing";
import { useGuardedMutation } from "../../foundation/actions/useGuardedMutation";

const text = (value: unknown) =>
  typeof value === "string" || typeof value === "number" ? String(value) : "";
const figure = (answer: ReportAnswer | undefined, key: string) => {
  const kpis = answer?.kpis as Record<string, unknown> | undefined;
  return text(kpis?.[key]) || "0";
};
const credits = (value: unknown) => (value === null || value === undefined ? "—" : text(value));

/** A log entry's action and its transaction's status, a cell each. */
function ActionAndStatusCells({ log }: { log: ReportAnswer }) {
  const status = text(log.transactionStatus);
  return (
    <>
      <td>
        <span className="badge text-bg-light">{text(log.action)}</span>
      </td>
      <td>
        <span className={`badge ${transactionStatusClass(status)}`}>{status || "—"}</span>
      </td>
    </>
  );
}

type Figure = { label: string; value: string; sub?: string };

/** The network's figures, a card each. */
function Figures({ figures }: { figures: Figure[] }) {
  return (
    <div className="row g-3">
      {figures.map((entry) => (
        <StatCard key={entry.label} label={entry.label} value={entry.value} sub={entry.sub} />
      ))}
    </div>
  );
}

type Translate = ReturnType<typeof useTranslation>["t"];

/** The figures both directions lead with: the 30 days' count against the 30 before, the success rate, the errors. */
function leadingFigures(t: Translate, answer: ReportAnswer, count: Figure & { previous: string }): Figure[] {
  return [
    {
      label: count.label,
      value: count.value,
      sub: `${t("label.prev", "prev: ")}${figure(answer, count.previous)}`,
    },
    {
      label: t("label.success_rate_30d", "Success rate (30d)"),
      value: `${text(answer.successRate30d) || "0"}%`,
      sub: successRateLine(Number(answer.successRateDelta ?? 0)),
    },
    { label: t("label.errors_30d", "Errors (30d)"), value: figure(answer, "error30d") },
  ];
}

type LogTableProps = { headers: string[]; logs: ReportAnswer[]; cells: (log: ReportAnswer) => ReactNode };

/** The network's log of e-invoices, failed ones in red. */
function LogTable({ headers, logs, cells }: LogTableProps) {
  const { t } = useTranslation();
  return (
    <div className="table-responsive">
      <table className="table table-sm align-middle mb-0">
        <thead>
          <tr>
            {headers.map((header) => (
              <th key={header} scope="col">
                {header}
              </th>
            ))}
          </tr>
        </thead>
        <tbody>
          {logs.length === 0 ? (
            <tr>
              <td colSpan={headers.length} className="text-muted text-center py-4">
                {t("label.no_log_entries", "No log entries found.")}
              </td>
            </tr>
          ) : (
            logs.map((log) => (
              <tr key={text(log.id)} className={log.transactionError ? "table-danger" : undefined}>
                {cells(log)}
              </tr>
            ))
          )}
        </tbody>
      </table>
    </div>
  );
}

type PeppolFrameProps = {
  other: { to: "/report/peppol-inbound" | "/report/peppol-outbound"; label: string };
  error: Error | null;
  answer: ReportAnswer | undefined;
  children: (answer: ReportAnswer) => ReactNode;
};

/** A PEPPOL report's page: a link to the other direction, then the answer once it is in. */
function PeppolFrame({ other, error, answer, children }: PeppolFrameProps) {
  const { t } = useTranslation();
  return (
    <div className="report-page d-grid gap-3">
      <HeaderActions>
        <Link className="btn btn-outline-secondary" to={other.to}>
          {other.label}
        </Link>
      </HeaderActions>
      {error !== null ? (
        <Alert tone="error">{error.message}</Alert>
      ) : answer === undefined ? (
        <p className="text-muted">{t("label.loading", "Loading…")}</p>
      ) : (
        children(answer)
      )}
    </div>
  );
}

/** Received e-invoices: the network's figures and the log, with a purchase made from a whole one. */
export function PeppolInboundReport() {
  const { t } = useTranslation();
  const flash = useFlash();
  usePageTitle("PEPPOL inbound report");
  const report = useReportQuery("peppol-inbound", {});
  const [failure, setFailure] = useState<string | null>(null);
  const create = useGuardedMutation({
    mutationFn: async (id: string) => {
      const answer = await apiFetch(
        `/api/v1/report/peppol-inbound/${encodeURIComponent(id)}/create-purchase`,
        {
          method: "POST",
        },
      );
      if (!answer.ok) throw toApiError(answer, await answer.json().catch(() => undefined));
    },
    onMutate: () => setFailure(null),
    onSuccess: () => {
      flash.success("peppol_purchase_created", "Purchase created from the received e-invoice.");
      void report.refetch();
    },
    onError: (error) => setFailure(error.message),
  });

  return (
    <PeppolFrame
      other={{ to: "/report/peppol-outbound", label: t("label.outbound_arrow", "Outbound →") }}
      error={report.error}
      answer={report.data}
    >
      {(answer) => (
        <>
          <Figures
            figures={[
              ...leadingFigures(t, answer, {
                label: t("label.received_30d", "Received (30d)"),
                value: figure(answer, "received30d"),
                previous: "prevReceived30d",
              }),
              { label: t("label.queued_30d", "Queued (30d)"), value: figure(answer, "queued30d") },
              { label: t("label.received_7d", "Received (7d)"), value: figure(answer, "received7d") },
              { label: t("label.received_today", "Received today"), value: figure(answer, "receivedToday") },
              {
                label: t("label.unique_suppliers_30d", "Unique suppliers (30d)"),
                value: figure(answer, "uniqueSuppliers30d"),
              },
              {
                label: t("label.total_unique_senders", "Total unique senders"),
                value: text(answer.totalUniqueSenders) || "0",
              },
              {
                label: t("label.received_amount_30d", "Received amount (30d)"),
                value: formatMoney(answer.receivedAmount30d ?? 0),
              },
              { label: t("label.peppol_credits", "PEPPOL credits"), value: credits(answer.peppolCredits) },
            ]}
          />
          {failure !== null && <Alert tone="error">{failure}</Alert>}
          <div className="card">
            <div className="card-header fw-medium">
              {t("label.received_e_invoices", "Received e-invoices")}
            </div>
            <LogTable
              headers={[
                t("label.action", "Action"),
                t("label.status", "Status"),
                t("label.transaction_id", "Transaction ID"),
                t("label.sender", "Sender"),
                t("label.supplier", "Supplier"),
                t("label.doc_type", "Doc type"),
                t("label.error", "Error"),
                t("label.purchase", "Purchase"),
              ]}
              logs={rowsAt(answer, "logs")}
              cells={(log) => {
                const id = text(log.id);
                const creating = create.isPending && create.variables === id;
                return (
                  <>
                    <ActionAndStatusCells log={log} />
                    <td className="font-monospace small">{text(log.transactionId)}</td>
                    <td className="font-monospace small">{text(log.senderId)}</td>
                    <td>
                      {text(log.supplierName) || "—"}
                      {text(log.supplierId) !== "" && (
                        <div className="small text-muted">{text(log.supplierId)}</div>
                      )}
                    </td>
                    <td>{text(log.documentType)}</td>
                    <td className="small text-danger">{text(log.transactionError)}</td>
                    <td>
                      {text(log.documentId) !== "" ? (
                        <Link
                          to="/documents/$type/edit/$id"
                          params={{ type: "purchase", id: text(log.documentId) }}
                        >
                          {t("label.view_purchase", "View purchase")}
                        </Link>
                      ) : log.hasData === true ? (
                        <button
                          type="button"
                          className="btn btn-sm btn-primary"
                          disabled={creating}
                          onClick={() => create.mutate(id)}
                        >
                          {creating
                            ? t("label.creating", "Creating…")
                            : t("label.create_purchase", "Create purchase")}
                        </button>
                      ) : (
                        "—"
                      )}
                    </td>
                  </>
                );
              }}
            />
          </div>
        </>
      )}
    </PeppolFrame>
  );
}

/** Sent e-invoices: the network's figures and the log, narrowed to one action. */
export function PeppolOutboundReport() {
  const { t } = useTranslation();
  const navigate = useNavigate();
  usePageTitle("PEPPOL outbound report");
  const search = useSearch({ from: "/report/peppol-outbound" });
  const report = useReportQuery("peppol-outbound", search);
  const actions = Array.isArray(report.data?.actions) ? report.data.actions.map(String) : [];

  return (
    <PeppolFrame
      other={{ to: "/report/peppol-inbound", label: t("label.inbound_arrow", "← Inbound") }}
      error={report.error}
      answer={report.data}
    >
      {(answer) => (
        <>
          <Figures
            figures={[
              ...leadingFigures(t, answer, {
                label: t("label.sent_30d", "Sent (30d)"),
                value: figure(answer, "sent30d"),
                previous: "prevSent30d",
              }),
              { label: t("label.sent_7d", "Sent (7d)"), value: figure(answer, "sent7d") },
              { label: t("label.sent_today", "Sent today"), value: figure(answer, "sentToday") },
              {
                label: t("label.unique_receivers_30d", "Unique receivers (30d)"),
                value: figure(answer, "uniqueReceivers30d"),
              },
              {
                label: t("label.avg_processing_time", "Avg processing time"),
                value: averageMinutes(
                  Number((answer.kpis as Record<string, unknown> | undefined)?.avgSeconds ?? 0),
                ),
              },
              {
                label: t("label.invoiced_customers", "Invoiced customers"),
                value: text(answer.invoicedCustomersCount) || "0",
              },
              {
                label: t("label.sent_amount_30d", "Sent amount (30d)"),
                value: formatMoney(answer.sentAmount30d ?? 0),
              },
              { label: t("label.peppol_credits", "PEPPOL credits"), value: credits(answer.peppolCredits) },
            ]}
          />
          <div className="d-flex align-items-center gap-2">
            <label className="small text-muted mb-0" htmlFor="peppol-action">
              {t("label.filter_by_action", "Filter by action:")}
            </label>
            <select
              id="peppol-action"
              className="form-select form-select-sm w-auto"
              value={text(search.action)}
              onChange={(event) =>
                void navigate({
                  to: ".",
                  search: (previous: Record<string, unknown>) =>
                    addressSearch({ ...previous, action: event.target.value } as ReportSearch),
                })
              }
            >
              <option value="">{t("label.all", "All")}</option>
              {actions.map((action) => (
                <option key={action} value={action}>
                  {action}
                </option>
              ))}
            </select>
          </div>
          <div className="card">
            <LogTable
              headers={[
                t("label.date", "Date"),
                t("label.action", "Action"),
                t("label.status", "Status"),
                t("label.document", "Document"),
                t("label.customer", "Customer"),
                t("label.receiver", "Receiver"),
                t("label.error", "Error"),
              ]}
              logs={rowsAt(answer, "logs")}
              cells={(log) => (
                <>
                  <td className="text-nowrap">{text(log.createdOn)}</td>
                  <ActionAndStatusCells log={log} />
                  <td>
                    {text(log.documentTitle)}
                    <div className="small text-muted">{text(log.documentType)}</div>
                  </td>
                  <td>{text(log.customerName)}</td>
                  <td className="font-monospace small">{text(log.receiverId)}</td>
                  <td className="small text-danger">{text(log.transactionError)}</td>
                </>
              )}
            />
          </div>
        </>
      )}
    </PeppolFrame>
  );
}
