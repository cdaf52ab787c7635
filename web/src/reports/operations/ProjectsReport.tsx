import { Link } from "@tanstack/react-router";
import { useTranslation } from "react-i18next";
import { formatDate } from "../../foundation/format/dateFormat";
import { formatMonthLong, projectStatusLabel } from "../../projects/public";
import { BarChart } from "../../foundation/ui/reportBlocks/BarChart";
import { DoughnutChart } from "../../foundation/ui/reportBlocks/DoughnutChart";
import { KpiStrip } from "../../foundation/ui/reportBlocks/KpiStrip";
import type { KpiItem, KpiTone } from "../../foundation/ui/reportBlocks/kpiItems";
import { numbersAt, rowsAt, textOf, textsAt, toNumber, type ReportAnswer } from "../model/answerPaths";
import { ReportTableCard } from "../scheme/ReportTableCard";
import { HoursPerPerson } from "./HoursPerPerson";
import {
  budgetUse,
  hoursText,
  projectStatusClass,
  projectStatusColor,
  wholeHoursText,
} from "./projectFigures";
import "../dashboard/progress.scss";

function BudgetUsed({ row }: { row: ReportAnswer }) {
  const { t } = useTranslation();
  const use = budgetUse(toNumber(row.totalMinutes), toNumber(row.budgetHours));
  if (use === null) return <span className="text-muted">{t("label.no_hour_budget", "No hour budget")}</span>;
  return (
    <div className="d-flex align-items-center gap-2">
      <div
        className="progress flex-grow-1"
        style={{ height: 6, minWidth: 60 }}
        role="progressbar"
        aria-label={t("label.budget_used", "Budget used")}
        aria-valuenow={use.fill}
        aria-valuemin={0}
        aria-valuemax={100}
      >
        <div className={`progress-bar bg-${use.tone}`} style={{ width: `${String(use.fill)}%` }} />
      </div>
      <span
        className={`qv-tabular ${use.over ? "text-danger fw-bold" : ""}`}
      >{`${String(use.percent)}%`}</span>
    </div>
  );
}

/** Projects with hours in the period: figures, budgets, statuses, revenue and people. */
export function ProjectsReport({ answer }: { answer: ReportAnswer }) {
  const { t } = useTranslation();
  const money = (key: string, label: string, tone?: KpiTone): KpiItem => ({
    key,
    label,
    money: toNumber(answer[key]),
    tone,
  });
  const statusCounts = rowsAt(answer, "statusCounts");
  const counts = statusCounts.map((row) => toNumber(row.count));
  const months = textsAt(answer, "chartData.labels");
  const revenue = numbersAt(answer, "chartData.values");
  const noProjects = t("paragraph.no_projects_in_period", "No projects ran in this period.");
  return (
    <div className="d-grid gap-3">
      <KpiStrip
        title={t("label.projects", "Projects")}
        items={[
          {
            key: "projectCount",
            label: t("label.projects", "Projects"),
            value: toNumber(answer.projectCount),
            tone: "info",
          },
          {
            key: "projectHours",
            label: t("label.hours_logged", "Hours logged"),
            value: wholeHoursText(toNumber(answer.projectHours)),
          },
          { key: "projectTasks", label: t("label.tasks", "Tasks"), value: toNumber(answer.projectTasks) },
          {
            key: "teamMembers",
            label: t("label.team_members", "Team members"),
            value: toNumber(answer.teamMembers),
          },
        ]}
      />
      <KpiStrip
        title={t("label.budget_and_forecast", "Budget & forecast")}
        items={[
          money("forecastBudget", t("label.budget", "Budget"), "info"),
          money("forecastBurned", t("label.burned", "Burned"), "warning"),
          money("forecastForecast", t("label.forecast", "Forecast")),
        ]}
      />
      <KpiStrip
        title={t("label.invoicing_and_payments", "Invoicing & payments")}
        items={[
          money("invoicedMonth", t("label.invoiced_this_month", "Invoiced this month")),
          money("invoicedYear", t("label.invoiced_this_year", "Invoiced this year"), "success"),
          money("outstanding", t("label.outstanding", "Outstanding"), "warning"),
          money("paymentsMonth", t("label.payments_this_month", "Payments this month")),
          money("paymentsYear", t("label.payments_this_year", "Payments this year"), "success"),
        ]}
      />
      <ReportTableCard
        title={t("label.projects_in_period", "Projects in this period")}
        rows={rowsAt(answer, "projectRows")}
        rowKey={(row, index) => textOf(row.id) ?? index}
        empty={noProjects}
        columns={[
          {
            key: "name",
            label: t("label.project", "Project"),
            render: (row) => (
              <>
                <Link to="/project/view/$id" params={{ id: textOf(row.id) ?? "" }}>
                  {textOf(row.name) ?? "—"}
                </Link>
                {textOf(row.code) !== null && <div className="small text-muted">{textOf(row.code)}</div>}
              </>
            ),
          },
          {
            key: "customer",
            label: t("label.customer", "Customer"),
            render: (row) => textOf(row.customer) ?? "—",
          },
          {
            key: "periodMinutes",
            label: t("label.hours_in_period", "Hours in period"),
            numeric: true,
            render: (row) => hoursText(toNumber(row.periodMinutes)),
          },
          {
            key: "budget",
            label: t("label.budget_used", "Budget used"),
            render: (row) => <BudgetUsed row={row} />,
          },
          {
            key: "status",
            label: t("label.status", "Status"),
            render: (row) => {
              const status = textOf(row.status) ?? "";
              return (
                <span className={`badge ${projectStatusClass(status)}`}>{projectStatusLabel(status)}</span>
              );
            },
          },
          {
            key: "endDate",
            label: t("label.end_date", "End date"),
            render: (row) => (textOf(row.endDate) === null ? "—" : formatDate(String(row.endDate))),
          },
        ]}
      />
      <div className="row g-3">
        <div className="col-12 col-lg-6">
          <div className="card h-100">
            <div className="card-header fw-medium">{t("label.projects_by_status", "Projects by status")}</div>
            <div className="card-body">
              {counts.some((count) => count > 0) ? (
                <div style={{ height: 260 }}>
                  <DoughnutChart
                    labels={statusCounts.map(
                      (row) => `${projectStatusLabel(textOf(row.status))} (${String(toNumber(row.count))})`,
                    )}
                    values={counts}
                    colors={statusCounts.map((row) => projectStatusColor(textOf(row.status) ?? ""))}
                    showToolbar
                    title={t("label.projects_by_status", "Projects by status")}
                  />
                </div>
              ) : (
                <p className="text-muted mb-0">{noProjects}</p>
              )}
            </div>
          </div>
        </div>
        <div className="col-12 col-lg-6">
          <div className="card h-100">
            <div className="card-header fw-medium">{t("label.revenue_per_month", "Revenue per month")}</div>
            <div className="card-body">
              {revenue.some((value) => value !== 0) ? (
                <div style={{ height: 260 }}>
                  <BarChart
                    labels={months.map((month) => formatMonthLong(month))}
                    values={revenue}
                    label={t("label.revenue", "Revenue")}
                    color="rgba(75, 192, 192, 0.8)"
                    showToolbar
                    title={t("label.revenue_per_month", "Revenue per month")}
                  />
                </div>
              ) : (
                <p className="text-muted mb-0">
                  {t("paragraph.no_revenue_in_period", "No revenue in this period.")}
                </p>
              )}
            </div>
          </div>
        </div>
      </div>
      <HoursPerPerson answer={answer} />
    </div>
  );
}
