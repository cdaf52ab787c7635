import type { ChartConfiguration } from "chart.js";
import { useMemo } from "react";
import { useTranslation } from "react-i18next";
import { useChartColors } from "../../foundation/ui/reportBlocks/useChartColors";
import { useChartOnCanvas } from "../../foundation/ui/reportBlocks/chartLibrary";
import type { ForecastPeriod } from "../api/forecast";
import { forecastAmount, periodLabel } from "../model/forecast";

const series = [
  { key: "committed", property: "--qv-chart-certain-3", fallback: "#23486b" },
  { key: "weighted", property: "--qv-chart-certain-2", fallback: "#4f7fae" },
  { key: "bestCase", property: "--qv-chart-certain-1", fallback: "#a9c3dd" },
] as const;

function seriesColor(property: string, fallback: string): string {
  return getComputedStyle(document.documentElement).getPropertyValue(property).trim() || fallback;
}

export type ForecastChartProps = { periods: ForecastPeriod[] };

/** Committed, weighted and best case side by side for every month. */
export function ForecastChart({ periods }: ForecastChartProps) {
  const { t } = useTranslation();
  const colors = useChartColors();
  const labels = useMemo(
    () => ({
      committed: t("label.committed", "Committed"),
      weighted: t("label.weighted", "Weighted"),
      bestCase: t("label.best_case", "Best case"),
    }),
    [t],
  );
  const config = useMemo<ChartConfiguration<"bar">>(
    () => ({
      type: "bar",
      data: {
        labels: periods.map((row) => periodLabel(row.period)),
        datasets: series.map(({ key, property, fallback }) => ({
          label: labels[key],
          data: periods.map((row) => row[key]),
          // Read again whenever the theme's colours change, so a theme switch repaints the bars too.
          backgroundColor: seriesColor(property, fallback),
          borderRadius: 4,
          borderWidth: 0,
          barPercentage: 0.9,
          categoryPercentage: 0.7,
        })),
      },
      options: {
        responsive: true,
        maintainAspectRatio: false,
        plugins: {
          legend: {
            position: "top",
            align: "start",
            labels: { boxWidth: 12, boxHeight: 12, color: colors.text },
          },
          tooltip: {
            mode: "index",
            intersect: false,
            callbacks: {
              label: (item) => `${item.dataset.label ?? ""}: ${forecastAmount(Number(item.raw))}`,
            },
          },
        },
        scales: {
          x: { grid: { display: false }, ticks: { color: colors.tick } },
          y: {
            beginAtZero: true,
            grid: { color: colors.grid },
            border: { display: false },
            ticks: { color: colors.tick, callback: (value) => forecastAmount(Number(value)) },
          },
        },
      },
    }),
    [periods, labels, colors],
  );
  const { canvasRef } = useChartOnCanvas(config as ChartConfiguration);
  return (
    <div className="mb-3" style={{ position: "relative", height: 280 }}>
      <canvas
        ref={canvasRef}
        role="img"
        aria-label={t("label.forecast_chart", "Forecast by month: committed, weighted and best case")}
      />
    </div>
  );
}
