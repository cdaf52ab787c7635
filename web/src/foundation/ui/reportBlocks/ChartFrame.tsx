import type { ReactNode, RefObject } from "react";
import type { CsvDataset } from "./chartCsv";
import { ChartToolbar } from "./ChartToolbar";
import "./reportBlocks.css";

export type ChartFrameProps = {
  canvasRef: RefObject<HTMLCanvasElement | null>;
  showToolbar: boolean;
  title: string;
  labels: readonly string[];
  datasets: readonly CsvDataset[];
  renderExpanded: () => ReactNode;
};

/** The chart's canvas, in a box with the chart toolbar in its corner when asked for. */
export function ChartFrame({
  canvasRef,
  showToolbar,
  title,
  labels,
  datasets,
  renderExpanded,
}: ChartFrameProps) {
  if (!showToolbar) return <canvas ref={canvasRef} />;
  return (
    <div className="qv-chart position-relative h-100">
      <canvas ref={canvasRef} />
      <div className="qv-chart-corner">
        <ChartToolbar
          title={title}
          getCanvas={() => canvasRef.current}
          labels={labels}
          datasets={datasets}
          renderExpanded={renderExpanded}
        />
      </div>
    </div>
  );
}
