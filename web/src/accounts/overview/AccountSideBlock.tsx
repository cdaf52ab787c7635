import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { BarChart } from "../../foundation/ui/reportBlocks/BarChart";
import { KpiStrip } from "../../foundation/ui/reportBlocks/KpiStrip";
import { kpiItem } from "../../foundation/ui/reportBlocks/kpiItems";
import { Button } from "../../foundation/ui/Button";
import {
  accountChartQuery,
  accountTilesQuery,
  type ChartSeries,
  type DashboardPeriod,
  type DashboardSide,
} from "../api/accountOverview";
import { customerTiles, splitTiles, supplierTiles } from "../model/dashboardTiles";
import { SectionState } from "./SectionState";

export type AccountSideBlockProps = { accountId: string; side: DashboardSide; period: DashboardPeriod };

/** One side of the account (customer or supplier): its tiles for the period and two charts. */
export function AccountSideBlock({ accountId, side, period }: AccountSideBlockProps) {
  const { t } = useTranslation();
  const [showAll, setShowAll] = useState(false);
  const tiles = useQuery(accountTilesQuery(accountId, side, period));
  const revenue = useQuery(accountChartQuery(accountId, side, "Revenue", period));
  const dso = useQuery(accountChartQuery(accountId, side, "Dso", period));
  const definitions = side === "customer" ? customerTiles : supplierTiles;
  const title = side === "customer" ? t("label.customer", "Customer") : t("label.supplier", "Supplier");

  const chart = (series: ChartSeries, label: string, color: string) =>
    series.labels.length === 0 ? (
      <p className="text-muted small mb-0">{t("label.no_data_period", "No data for this period.")}</p>
    ) : (
      <div className="account-overview-chart">
        <BarChart labels={series.labels} values={series.data} label={label} color={color} />
      </div>
    );

  return (
    <section className="d-flex flex-column gap-3">
      <SectionState query={tiles}>
        {(data) => {
          const { shown, empty } = splitTiles(definitions, data, showAll);
          const hasEmpty = definitions.some(
            (definition) => (data[definition.key]?.numberOfDocuments ?? 0) === 0,
          );
          return (
            <div>
              <KpiStrip
                title={title}
                items={shown.map((definition) =>
                  kpiItem(
                    definition.key,
                    t(definition.labelKey, definition.label),
                    data[definition.key],
                    definition.tone,
                  ),
                )}
              />
              {hasEmpty && (
                <div className="small text-muted mt-1 d-flex flex-wrap gap-2 align-items-center">
                  {empty.length > 0 && (
                    <span>
                      {t("label.none_in_period", "None in this period: ")}
                      {empty.map((definition) => t(definition.labelKey, definition.label)).join(", ")}
                      {". "}
                    </span>
                  )}
                  <Button variant="ghost" size="sm" onClick={() => setShowAll((current) => !current)}>
                    {showAll ? t("label.hide_empty", "Hide empty") : t("label.show_all", "Show all")}
                  </Button>
                </div>
              )}
            </div>
          );
        }}
      </SectionState>
      <div className="row g-3">
        <div className="col-md-7">
          <div className="card h-100">
            <div className="card-header small">{t("label.revenue_by_month", "Revenue by month")}</div>
            <div className="card-body">
              <SectionState query={revenue}>
                {(series) =>
                  chart(
                    series,
                    t("label.revenue", "Revenue"),
                    side === "customer" ? "rgba(54, 162, 235, 0.8)" : "rgba(75, 192, 192, 0.8)",
                  )
                }
              </SectionState>
            </div>
          </div>
        </div>
        <div className="col-md-5">
          <div className="card h-100">
            <div className="card-header small">{t("label.dso_days_to_pay", "DSO (days to pay)")}</div>
            <div className="card-body">
              <SectionState query={dso}>
                {(series) => chart(series, t("label.invoices", "Invoices"), "rgba(255, 159, 64, 0.8)")}
              </SectionState>
            </div>
          </div>
        </div>
      </div>
    </section>
  );
}
