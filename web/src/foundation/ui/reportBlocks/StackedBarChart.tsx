import type { ChartConfiguration } from "chart.js";
import { useMemo } from "react";
import { useChartColors } from "./useChartColors";
import { translate } from "../../i18n/i18n";
import { ChartFrame } from "./ChartFrame";
import { useChartOnCanvas, useSameContent } from "./chartLibrary";
import { themedScale } from "./chartTheme";

export type StackedBarDataset = { label: string; data: number[]; backgroundColor: string };

export type StackedBarChartProps = {
  labels: string[];
  datasets: StackedBarDataset[];
  showToolbar?: boolean;
  title?: string;
};

/** Bars stacked per label, one colour per data set, legend on top. */
export function StackedBarChart({ labels, datasets, showToolbar = false, title }: StackedBarChartProps) {
  const colors = useChartColors();
  const figures = useSameContent({ labels, datasets });
  const config = useMemo<ChartConfiguration>(
    () => ({
      type: "bar",
      data: {
        labels: figures.labels,
        datasets: figures.datasets.map((set) => ({ ...set, borderRadius: 2 })),
      },
      options: {
        responsive: true,
        maintainAspectRatio: false,
        plugins: { legend: { position: "top", labels: { color: colors.text } } },
        scales: {
          x: themedScale(colors, { stacked: true }),
          y: themedScale(colors, { stacked: true, beginAtZero: true }),
        },
      },
    }),
    [figures, colors],
  );
  const { canvasRef } = useChartOnCanvas(config);
  return (
    <ChartFrame
      canvasRef={canvasRef}
      showToolbar={showToolbar}
      title={title || translate("label.chart", "Chart")}
      labels={labels}
      datasets={datasets}
      renderExpanded={() => <StackedBarChart labels={labels} datasets={datasets} title={title} />}
    />
  );
}
