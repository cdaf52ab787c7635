import type { ChartConfiguration, Plugin } from "chart.js";
import { useMemo } from "react";
import { useChartColors } from "./useChartColors";
import { translate } from "../../i18n/i18n";
import { ChartFrame } from "./ChartFrame";
import { useChartOnCanvas, useSameContent } from "./chartLibrary";
import { areaColor, linePalette, themedScale } from "./chartTheme";

export type ChartSeries = { label: string; data: number[]; color?: string; dashed?: boolean };

export type LineChartProps = {
  labels: string[];
  series: ChartSeries[];
  todayIndex?: number | null;
  showToolbar?: boolean;
  title?: string;
};

/** A dashed red line with "Today" at the label of that index. */
function todayMarker(index: number, text: string): Plugin<"line"> {
  return {
    id: "todayMarker",
    afterDraw(chart) {
      const { ctx, chartArea, scales } = chart;
      const x = scales.x?.getPixelForValue(index);
      if (x === undefined || !chartArea) return;
      ctx.save();
      ctx.beginPath();
      ctx.setLineDash([4, 4]);
      ctx.lineWidth = 1;
      ctx.strokeStyle = "rgba(220, 53, 69, 0.8)";
      ctx.moveTo(x, chartArea.top);
      ctx.lineTo(x, chartArea.bottom);
      ctx.stroke();
      ctx.setLineDash([]);
      ctx.font = "10px sans-serif";
      ctx.fillStyle = "rgba(220, 53, 69, 0.9)";
      ctx.fillText(text, x + 4, chartArea.top + 10);
      ctx.restore();
    },
  };
}

/** The data sets of the series: palette colours by index, areas under solid lines only. */
export function lineDatasets(series: readonly ChartSeries[]) {
  return series.map((line, index) => {
    const color = line.color ?? linePalette[index % 2] ?? "rgba(54, 162, 235, 0.9)";
    return {
      label: line.label,
      data: line.data,
      borderColor: color,
      backgroundColor: areaColor(color),
      fill: !line.dashed,
      borderDash: line.dashed ? [6, 4] : [],
      borderWidth: 2,
      tension: 0.3,
      pointRadius: 0,
      pointHoverRadius: 4,
    };
  });
}

/** Lines over the labels, with an optional marker at today's label. */
export function LineChart({ labels, series, todayIndex = null, showToolbar = false, title }: LineChartProps) {
  const colors = useChartColors();
  const figures = useSameContent({ labels, series });
  const config = useMemo(() => {
    const lineConfig: ChartConfiguration<"line"> = {
      type: "line",
      data: { labels: figures.labels, datasets: lineDatasets(figures.series) },
      options: {
        responsive: true,
        maintainAspectRatio: false,
        interaction: { mode: "index", intersect: false },
        plugins: { legend: { position: "top", labels: { color: colors.text } } },
        scales: { x: themedScale(colors), y: themedScale(colors, { beginAtZero: true }) },
      },
      plugins:
        todayIndex !== null && todayIndex >= 0
          ? [todayMarker(todayIndex, translate("label.today", "Today"))]
          : [],
    };
    return lineConfig as unknown as ChartConfiguration;
  }, [figures, todayIndex, colors]);
  const { canvasRef } = useChartOnCanvas(config);
  return (
    <ChartFrame
      canvasRef={canvasRef}
      showToolbar={showToolbar}
      title={title || translate("label.chart", "Chart")}
      labels={labels}
      datasets={series}
      renderExpanded={() => (
        <LineChart labels={labels} series={series} todayIndex={todayIndex} title={title} />
      )}
    />
  );
}
