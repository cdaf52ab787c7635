import type { ChartConfiguration } from "chart.js";
import { useMemo } from "react";
import { useChartColors } from "./useChartColors";
import { translate } from "../../i18n/i18n";
import { ChartFrame } from "./ChartFrame";
import { useChartOnCanvas, useSameContent } from "./chartLibrary";
import { themedScale } from "./chartTheme";

export type BarChartProps = {
  labels: string[];
  values: number[];
  label?: string;
  color?: string;
  horizontal?: boolean;
  showToolbar?: boolean;
  title?: string;
};

/** One set of bars; horizontal bars run along the y axis. */
export function BarChart({
  labels,
  values,
  label = translate("label.amount", "Amount"),
  color = "rgba(54, 162, 235, 0.8)",
  horizontal = false,
  showToolbar = false,
  title,
}: BarChartProps) {
  const colors = useChartColors();
  const figures = useSameContent({ labels, values });
  const config = useMemo<ChartConfiguration>(
    () => ({
      type: "bar",
      data: {
        labels: figures.labels,
        datasets: [{ label, data: figures.values, backgroundColor: color, borderRadius: 4 }],
      },
      options: {
        responsive: true,
        maintainAspectRatio: false,
        indexAxis: horizontal ? "y" : "x",
        plugins: { legend: { display: false } },
        scales: {
          x: themedScale(colors, { beginAtZero: true }),
          y: themedScale(colors, { beginAtZero: true }),
        },
      },
    }),
    [figures, label, color, horizontal, colors],
  );
  const { canvasRef } = useChartOnCanvas(config);
  const toolbarTitle = title || label || translate("label.chart", "Chart");
  return (
    <ChartFrame
      canvasRef={canvasRef}
      showToolbar={showToolbar}
      title={toolbarTitle}
      labels={labels}
      datasets={[{ label, data: values }]}
      renderExpanded={() => (
        <BarChart
          labels={labels}
          values={values}
          label={label}
          color={color}
          horizontal={horizontal}
          title={title}
        />
      )}
    />
  );
}
