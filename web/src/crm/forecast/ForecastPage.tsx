import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { NativeSelect } from "../../foundation/ui/NativeSelect";
import { PageHeader } from "../../foundation/navigation/PageHeader";
import { Alert } from "../../foundation/ui/Badge";
import { Card } from "../../foundation/ui/Card";
import { forecastQuery, type Forecast } from "../api/forecast";
import { pipelinesQuery } from "../api/pipelines";
import {
  fillPlaceholders,
  forecastAmount,
  periodLabel,
  snapshotTotal,
  weightedThen,
} from "../model/forecast";
import { ForecastChart } from "./ForecastChart";

function snapshotDateLabel(date: string): string {
  const [year, month, day] = date.split("-").map(Number);
  if (!year || !month || !day) return date;
  return new Date(year, month - 1, day).toLocaleDateString();
}

/** Open deals by the month they are expected to close, optionally beside a stored snapshot. */
export function ForecastPage() {
  const { t } = useTranslation();
  const [pipelineId, setPipelineId] = useState("");
  const [compareTo, setCompareTo] = useState("");
  const forecast = useQuery(forecastQuery({ pipelineId, compareTo }));
  const pipelines = useQuery(pipelinesQuery());
  // A failed list of pipelines offers none.
  const pipelineOptions = (pipelines.isError ? [] : (pipelines.data ?? [])).map((pipeline) => ({
    value: pipeline.id,
    label: pipeline.name || pipeline.id,
  }));
  const data = forecast.data;

  return (
    <div className="container-fluid py-3">
      <PageHeader title={t("label.forecast", "Forecast")} />
      {forecast.isError ? (
        <Alert tone="error">{forecast.error.message}</Alert>
      ) : !data ? (
        <p>{t("label.loading", "Loading…")}</p>
      ) : (
        <>
          <div className="d-flex flex-wrap align-items-center justify-content-between gap-2 mb-3">
            <p className="mb-0 text-muted">
              {fillPlaceholders(
                t(
                  "label.forecast_intro",
                  "Open deals by the month they are expected to close. Weighted is amount × probability; committed is everything at {pct}% or above.",
                ),
                { pct: data.commitThresholdPct },
              )}
            </p>
            <div className="d-flex gap-2">
              <NativeSelect
                className="w-auto"
                aria-label={t("label.pipeline", "Pipeline")}
                placeholder={t("label.all_pipelines", "All pipelines")}
                value={pipelineId}
                onChange={(value) => {
                  setPipelineId(value);
                  setCompareTo("");
                }}
                options={pipelineOptions}
              />
              {data.snapshotDates.length > 0 && (
                <NativeSelect
                  className="w-auto"
                  aria-label={t("label.compare_with", "Compare with")}
                  placeholder={t("label.no_comparison", "No comparison")}
                  value={compareTo}
                  onChange={setCompareTo}
                  options={data.snapshotDates.map((date) => ({
                    value: date,
                    label: fillPlaceholders(t("label.as_of_date", "As of {date}"), {
                      date: snapshotDateLabel(date),
                    }),
                  }))}
                />
              )}
            </div>
          </div>
          {data.periods.length > 0 && <ForecastChart periods={data.periods} />}
          <ForecastTable forecast={data} />
          {data.undated.count > 0 && (
            <Alert tone="info" className="mt-3">
              {fillPlaceholders(
                t(
                  "label.forecast_undated_note",
                  "{count} open deal(s) worth {best} have no expected close date, so they are not in any month above ({weighted} weighted). Give them a date to see them forecast.",
                ),
                {
                  count: data.undated.count,
                  best: forecastAmount(data.undated.bestCase),
                  weighted: forecastAmount(data.undated.weighted),
                },
              )}
            </Alert>
          )}
        </>
      )}
    </div>
  );
}

type ForecastTableProps = { forecast: Forecast };

function ForecastTable({ forecast }: ForecastTableProps) {
  const { t } = useTranslation();
  const newLabel = t("label.forecast_new_month", "new");
  const snapshot = new Map((forecast.snapshot?.periods ?? []).map((row) => [row.period, row.weighted]));
  const comparing = forecast.snapshot !== null;
  const then = (current: number, value: number | undefined) => weightedThen(current, value, newLabel);
  const columns = comparing ? 7 : 6;
  const shownPeriods = forecast.periods.map((row) => row.period);

  return (
    <Card padding="none">
      <div className="table-responsive">
        <table className="table table-sm align-middle mb-0">
          <thead>
            <tr>
              <th>{t("label.period", "Period")}</th>
              <th className="text-end">{t("label.deals", "Deals")}</th>
              <th className="text-end">{t("label.weighted", "Weighted")}</th>
              {comparing && <th className="text-end">{t("label.weighted_then", "Weighted then")}</th>}
              <th className="text-end">{t("label.committed", "Committed")}</th>
              <th className="text-end">{t("label.best_case", "Best case")}</th>
              <th className="text-end">{t("label.won", "Won")}</th>
            </tr>
          </thead>
          <tbody>
            {forecast.periods.length === 0 ? (
              <tr>
                <td colSpan={columns} className="text-center text-muted py-3">
                  {t(
                    "label.forecast_empty",
                    "Nothing to forecast. Open deals with an expected close date appear here.",
                  )}
                </td>
              </tr>
            ) : (
              forecast.periods.map((row) => (
                <tr key={row.period} data-period={row.period}>
                  <td>{periodLabel(row.period)}</td>
                  <td className="text-end">{row.count}</td>
                  <td className="text-end">{forecastAmount(row.weighted)}</td>
                  {comparing && (
                    <td className="text-end" data-testid="weighted-then">
                      {then(row.weighted, snapshot.get(row.period))}
                    </td>
                  )}
                  <td className="text-end">{forecastAmount(row.committed)}</td>
                  <td className="text-end">{forecastAmount(row.bestCase)}</td>
                  <td className="text-end">
                    {row.wonCount > 0 ? `${forecastAmount(row.won)} (${row.wonCount})` : "—"}
                  </td>
                </tr>
              ))
            )}
          </tbody>
          {forecast.periods.length > 0 && (
            <tfoot>
              <tr className="fw-semibold">
                <td>{t("label.total", "Total")}</td>
                <td className="text-end">{forecast.totals.count}</td>
                <td className="text-end">{forecastAmount(forecast.totals.weighted)}</td>
                {comparing && (
                  <td className="text-end">
                    {then(forecast.totals.weighted, snapshotTotal(shownPeriods, snapshot))}
                  </td>
                )}
                <td className="text-end">{forecastAmount(forecast.totals.committed)}</td>
                <td className="text-end">{forecastAmount(forecast.totals.bestCase)}</td>
                <td className="text-end">{forecastAmount(forecast.totals.won)}</td>
              </tr>
            </tfoot>
          )}
        </table>
      </div>
    </Card>
  );
}
