import type { ChartConfiguration } from "chart.js";
import { useMemo } from "react";
import { useChartColors } from "./useChartColors";
import { translate } from "../../i18n/i18n";
import { ChartFrame } from "./ChartFrame";
import { useChartOnCanvas, useSameContent } from "./chartLibrary";
import { doughnutPalette } from "./chartTheme";

export type DoughnutChartProps = {
  labels: string[];
  values: number[];
  colors?: string[];
  showToolbar?: boolean;
  title?: string;
};

/** Shares of a whole, legend on the right. */
export function DoughnutChart({
  labels,
  values,
  colors = doughnutPalette,
  showToolbar = false,
  title,
}: DoughnutChartProps) {
  const theme = useChartColors();
  const figures = useSameContent({ labels, values, colors });
  const config = useMemo<ChartConfiguration>(
    () => ({
      type: "doughnut",
      data: {
        labels: figures.labels,
        datasets: [{ data: figures.values, backgroundColor: figures.colors, borderWidth: 1 }],
      },
      options: {
        responsive: true,
        maintainAspectRatio: false,
        plugins: { legend: { position: "right", labels: { color: theme.text } } },
      },
    }),
    [figures, theme],
  );
  const { canvasRef } = useChartOnCanvas(config);
  return (
    <ChartFrame
      canvasRef={canvasRef}
      showToolbar={showToolbar}
      title={title || translate("label.chart", "Chart")}
      labels={labels}
      datasets={[{ label: title || translate("label.count", "Count"), data: values }]}
      renderExpanded={() => <DoughnutChart labels={labels} values={values} colors={colors} title={title} />}
    />
  );
}
