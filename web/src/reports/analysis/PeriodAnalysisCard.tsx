import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { Alert } from "../../foundation/ui/Badge";
import { BarChart } from "../../foundation/ui/reportBlocks/BarChart";
import { KpiStrip } from "../../foundation/ui/reportBlocks/KpiStrip";
import { kpiItem, type DocumentStat } from "../../foundation/ui/reportBlocks/kpiItems";
import { ReportToolbar, type ReportParams } from "../../foundation/ui/reportBlocks/ReportToolbar";
import { useDashboardLayout } from "../../foundation/ui/reportBlocks/useDashboardLayout";
import { useReportQuery } from "../api/reports";
import { rowsAt, textsAt, toNumber, valueAt, type ReportAnswer } from "../model/answerPaths";
import { visibleCharts } from "../model/dashboardModel";
import { chartData } from "../scheme/SchemeBlocks";

type ChartSpec = { key: string; title: string; data: string; label: "revenue" | "cost"; color: string };

export const analysisCharts: ChartSpec[] = [
  {
    key: "revenueByMonth",
    title: "Revenue by month",
    data: "revenueChartData",
    label: "revenue",
    color: "rgba(54, 162, 235, 0.8)",
  },
  {
    key: "revenueByCategory",
    title: "Revenue by category (top 5)",
    data: "revenueByCategoryData",
    label: "revenue",
    color: "rgba(54, 162, 235, 0.6)",
  },
  {
    key: "revenueByCustomer",
    title: "Top 5 customers by revenue",
    data: "revenueTop5Data",
    label: "revenue",
    color: "rgba(75, 192, 192, 0.8)",
  },
  {
    key: "costPerMonth",
    title: "Cost by month",
    data: "costChartData",
    label: "cost",
    color: "rgba(255, 99, 132, 0.8)",
  },
  {
    key: "costByCategory",
    title: "Cost by category (top 5)",
    data: "costByCategoryData",
    label: "cost",
    color: "rgba(255, 159, 64, 0.8)",
  },
  {
    key: "costBySupplier",
    title: "Top 5 suppliers by cost",
    data: "costTop5Data",
    label: "cost",
    color: "rgba(153, 102, 255, 0.8)",
  },
];
const chartKeys = analysisCharts.map((chart) => chart.key);

export type PeriodAnalysisCardProps = {
  params: ReportParams;
  onParamsChange: (params: ReportParams | null) => void;
  controls?: ReactNode;
};

const stat = (answer: ReportAnswer, path: string) => valueAt(answer, path) as DocumentStat | undefined;

/** Invoices, quotes and six charts for a period and a customer, arranged by the user. */
export function PeriodAnalysisCard({ params, onParamsChange, controls }: PeriodAnalysisCardProps) {
  const { t } = useTranslation();
  const query = useReportQuery("dashboard", params);
  const layout = useDashboardLayout("report");
  const answer = query.data;
  const sort = answer === undefined ? undefined : textsAt(answer, "portletSort");
  const { shown, hidden } = visibleCharts(
    chartKeys,
    layout.layout,
    sort !== undefined && sort.length > 0 ? sort : undefined,
  );
  const drawn = (key: string) => {
    const chart = analysisCharts.find((entry) => entry.key === key);
    return chart !== undefined && answer !== undefined && textsAt(answer, `${chart.data}.labels`).length > 0;
  };
  const chartsDrawn = shown.filter(drawn);
  const customers =
    answer === undefined
      ? []
      : rowsAt(answer, "customers").map((row) => ({ id: String(row.id), name: String(row.name ?? "") }));

  return (
    <section className="card">
      <div className="card-header d-flex align-items-center gap-2">
        <h2 className="h6 mb-0 me-auto">{t("dashboard.period_analysis", "Period analysis")}</h2>
        {controls}
      </div>
      <div className="card-body">
        <ReportToolbar
          fromDate={params.fromDate}
          toDate={params.toDate}
          filter={params.filter}
          accountId={params.customerId}
          accounts={customers}
          accountLabel="Customer"
          accountParam="customerId"
          onChange={(change) => onParamsChange({ ...params, ...change })}
          onReset={() => onParamsChange(null)}
        />
        {query.error !== null ? (
          <Alert tone="error">{query.error.message}</Alert>
        ) : answer === undefined ? (
          <p className="text-muted">{t("label.loading", "Loading…")}</p>
        ) : (
          <div className="d-grid gap-3">
            <KpiStrip
              title={t("label.invoices", "Invoices")}
              items={[
                kpiItem("concept", t("label.draft", "Draft"), stat(answer, "invoiceTiles.concept")),
                kpiItem(
                  "unpaid",
                  t("label.unpaid", "Unpaid"),
                  stat(answer, "invoiceTiles.unpaid"),
                  "warning",
                ),
                kpiItem("paid", t("label.paid", "Paid"), stat(answer, "invoiceTiles.paid"), "success"),
                kpiItem(
                  "expired",
                  t("label.expired", "Expired"),
                  stat(answer, "invoiceTiles.expired"),
                  "danger",
                ),
                kpiItem(
                  "expected",
                  t("label.expected_30_days", "Expected (30 days)"),
                  stat(answer, "invoiceTiles.expected30Days"),
                  "info",
                ),
                {
                  key: "dso",
                  label: t("label.avg_dso", "Avg. DSO"),
                  value:
                    valueAt(answer, "invoiceTiles.averageDso") === undefined
                      ? null
                      : toNumber(valueAt(answer, "invoiceTiles.averageDso")).toFixed(1),
                  detail: t("label.days", "days"),
                },
              ]}
            />
            <KpiStrip
              title={t("label.quotes", "Quotes")}
              items={[
                kpiItem("concept", t("label.draft", "Draft"), stat(answer, "quoteTiles.concept")),
                kpiItem("open", t("label.open", "Open"), stat(answer, "quoteTiles.open"), "warning"),
                kpiItem(
                  "approved",
                  t("label.approved", "Approved"),
                  stat(answer, "quoteTiles.approved"),
                  "success",
                ),
                kpiItem(
                  "expired",
                  t("label.expired", "Expired"),
                  stat(answer, "quoteTiles.expired"),
                  "danger",
                ),
              ]}
            />
            <div className="row g-3">
              {shown.map((key, index) => {
                const chart = analysisCharts.find((entry) => entry.key === key);
                if (chart === undefined || !drawn(key)) return null;
                const data = chartData(answer, {
                  labels: `${chart.data}.labels`,
                  values: `${chart.data}.values`,
                });
                return (
                  <div key={key} className="col-12 col-lg-6 col-xxl-4">
                    <div className="card h-100">
                      <div className="card-header d-flex align-items-center gap-1">
                        <span className="me-auto small fw-medium">{chart.title}</span>
                        <button
                          type="button"
                          className="btn btn-sm btn-link p-0 px-1"
                          title={t("label.move_up", "Move up")}
                          aria-label={t("label.move_up", "Move up")}
                          disabled={index === 0}
                          onClick={() => layout.moveUp(key)}
                        >
                          ↑
                        </button>
                        <button
                          type="button"
                          className="btn btn-sm btn-link p-0 px-1"
                          title={t("label.move_down", "Move down")}
                          aria-label={t("label.move_down", "Move down")}
                          disabled={index === shown.length - 1}
                          onClick={() => layout.moveDown(key)}
                        >
                          ↓
                        </button>
                        <button
                          type="button"
                          className="btn btn-sm btn-link p-0 px-1"
                          title={t("label.hide_chart", "Hide chart")}
                          aria-label={t("label.hide_chart", "Hide chart")}
                          onClick={() => layout.toggleHidden(key)}
                        >
                          ✕
                        </button>
                      </div>
                      <div className="card-body" style={{ height: 240 }}>
                        <BarChart
                          labels={data.labels}
                          values={data.values}
                          label={
                            chart.label === "revenue"
                              ? t("label.revenue", "Revenue")
                              : t("label.cost", "Cost")
                          }
                          color={chart.color}
                          showToolbar
                          title={chart.title}
                        />
                      </div>
                    </div>
                  </div>
                );
              })}
            </div>
            {chartsDrawn.length === 0 && hidden.length < chartKeys.length && (
              <p className="text-muted mb-0">
                {t("paragraph.no_chart_data", "No chart data for this period.")}
              </p>
            )}
            {hidden.length > 0 && (
              <div className="d-flex flex-wrap align-items-center gap-2 small">
                <span className="text-muted">{t("label.hidden_charts", "Hidden charts:")}</span>
                {hidden.map((key) => (
                  <button
                    key={key}
                    type="button"
                    className="btn btn-soft btn-sm"
                    onClick={() => layout.toggleHidden(key)}
                  >
                    + {analysisCharts.find((entry) => entry.key === key)?.title ?? key}
                  </button>
                ))}
              </div>
            )}
          </div>
        )}
      </div>
    </section>
  );
}
