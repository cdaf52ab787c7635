import { useQuery } from "@tanstack/react-query";
import { Link } from "@tanstack/react-router";
import { useTranslation } from "react-i18next";
import { DocumentStatusBadge } from "../../shared/documents/DocumentStatusBadge";
import { formatDate } from "../../foundation/format/dateFormat";
import { formatMoney } from "../../foundation/format/numberFormat";
import { BarChart } from "../../foundation/ui/reportBlocks/BarChart";
import { KpiStrip } from "../../foundation/ui/reportBlocks/KpiStrip";
import { dashboardQuery } from "../api/projectView";
import { budgetHoursText, hoursText } from "../model/cells";
import { ProjectForecast } from "./ProjectForecast";

export type ProjectDashboardProps = { projectId: string };

function Placeholder({ lines }: { lines: number }) {
  return (
    <div className="placeholder-glow">
      {Array.from({ length: lines }, (_, index) => (
        <span key={index} className="placeholder col-12 mb-2 d-block" />
      ))}
    </div>
  );
}

/** The project's hours, amounts, related invoices and forecast; each section loads on its own. */
export function ProjectDashboard({ projectId }: ProjectDashboardProps) {
  const { t } = useTranslation();
  const tiles = useQuery(dashboardQuery(projectId, "tiles"));
  const charts = useQuery(dashboardQuery(projectId, "charts"));
  const invoices = useQuery(dashboardQuery(projectId, "invoices"));

  const figures = tiles.data?.tiles;
  const chartCard = (
    title: string,
    series: { labels: string[]; data: number[] } | undefined,
    color: string,
    dates = false,
  ) => (
    <div className="card h-100">
      <div className="card-header small">{title}</div>
      <div className="card-body">
        {charts.isError ? (
          <p className="text-danger mb-0">{charts.error.message}</p>
        ) : !series ? (
          <Placeholder lines={6} />
        ) : series.labels.length === 0 ? (
          <p className="text-muted mb-0">{t("label.no_logged_time", "No logged time yet.")}</p>
        ) : (
          <BarChart
            labels={dates ? series.labels.map((label) => formatDate(label) || label) : series.labels}
            values={series.data}
            label={t("label.hours", "Hours")}
            color={color}
          />
        )}
      </div>
    </div>
  );

  return (
    <div className="d-flex flex-column gap-3">
      {figures ? (
        <KpiStrip
          title={t("label.overview", "Overview")}
          hideTitle
          items={[
            {
              key: "logged",
              label: t("label.logged_hours", "Logged hours"),
              value: hoursText(figures.loggedHours),
              tone: "info",
            },
            {
              key: "billable",
              label: t("label.billable_hours", "Billable hours"),
              value: hoursText(figures.billableHours),
              tone: "success",
            },
            {
              key: "nonBillable",
              label: t("label.non_billable_hours", "Non-billable hours"),
              value: hoursText(figures.nonBillableHours),
            },
            {
              key: "budget",
              label: t("label.budget_hours_tile", "Budget hours"),
              value: budgetHoursText(figures.budgetHours),
            },
            {
              key: "billableAmount",
              label: t("label.billable_amount", "Billable amount"),
              money: figures.billableAmount ?? 0,
              tone: "info",
            },
            {
              key: "unbilled",
              label: t("label.unbilled_amount", "Unbilled amount"),
              money: figures.uninvoicedAmount ?? 0,
              tone: "warning",
            },
            {
              key: "invoiced",
              label: t("label.invoiced_amount", "Invoiced amount"),
              money: figures.invoicedAmount ?? 0,
              tone: "success",
            },
          ]}
        />
      ) : (
        <div className="card">
          <div className="card-body">
            {tiles.isError ? (
              <p className="text-danger mb-0">{tiles.error.message}</p>
            ) : (
              <Placeholder lines={2} />
            )}
          </div>
        </div>
      )}
      <div className="row g-3">
        <div className="col-md-6">
          {chartCard(
            t("label.hours_per_day", "Hours per day"),
            charts.data?.hoursPerDay,
            "rgba(54, 162, 235, 0.8)",
            true,
          )}
        </div>
        <div className="col-md-6">
          {chartCard(
            t("label.hours_per_week", "Hours per week"),
            charts.data?.hoursPerWeek,
            "rgba(75, 192, 192, 0.8)",
          )}
        </div>
        <div className="col-12">
          {chartCard(
            t("label.hours_per_month", "Hours per month"),
            charts.data?.hoursPerMonth,
            "rgba(153, 102, 255, 0.8)",
          )}
        </div>
      </div>
      <div className="card">
        <div className="card-header small">{t("label.related_invoices", "Related invoices")}</div>
        {invoices.isError ? (
          <p className="text-danger p-3 mb-0">{invoices.error.message}</p>
        ) : !invoices.data ? (
          <div className="p-3">
            <Placeholder lines={3} />
          </div>
        ) : invoices.data.invoices.length === 0 ? (
          <p className="text-muted p-3 mb-0">
            {t("label.no_project_invoices", "No invoices for this project.")}
          </p>
        ) : (
          <table className="table table-sm mb-0">
            <thead>
              <tr>
                <th>{t("label.number", "Number")}</th>
                <th>{t("label.date", "Date")}</th>
                <th className="text-end">{t("label.total", "Total")}</th>
                <th>{t("label.status", "Status")}</th>
              </tr>
            </thead>
            <tbody>
              {invoices.data.invoices.map((invoice) => {
                const status = invoice.documentStatus;
                const code = status === null || status === undefined || status === "" ? null : Number(status);
                return (
                  <tr key={invoice.id}>
                    <td>
                      <Link to="/documents/$type/edit/$id" params={{ type: "invoice", id: invoice.id }}>
                        {invoice.documentNumber || invoice.id}
                      </Link>
                    </td>
                    <td>{invoice.dateDocument ? formatDate(invoice.dateDocument) : "—"}</td>
                    <td className="text-end">{formatMoney(invoice.amountTotal) || "—"}</td>
                    <td>
                      {code === null ? (
                        "—"
                      ) : Number.isFinite(code) ? (
                        <DocumentStatusBadge status={code} />
                      ) : (
                        <span className="text-muted">{String(status)}</span>
                      )}
                    </td>
                  </tr>
                );
              })}
            </tbody>
          </table>
        )}
      </div>
      <ProjectForecast projectId={projectId} />
    </div>
  );
}
