import type { ChartConfiguration } from "chart.js";
import { useMemo } from "react";
import { useChartColors } from "../../accounts/recordHeader/useChartColors";
import { translate } from "../../foundation/i18n/i18n";
import { ChartFrame } from "./ChartFrame";
import { useChartOnCanvas } from "./chartLibrary";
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
  const config = useMemo<ChartConfiguration>(
    () => ({
      type: "doughnut",
      data: { labels, datasets: [{ data: values, backgroundColor: colors, borderWidth: 1 }] },
      options: {
        responsive: true,
        maintainAspectRatio: false,
        plugins: { legend: { position: "right", labels: { color: theme.text } } },
      },
    }),
    [labels, values, colors, theme],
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
