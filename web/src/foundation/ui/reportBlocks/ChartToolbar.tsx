import { useState, type ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { Modal } from "../Modal";
import { chartCsv, chartFileSlug, type CsvDataset } from "./chartCsv";
import { saveUrlAs } from "./saveUrlAs";

export type ChartToolbarProps = {
  title: string;
  getCanvas: () => HTMLCanvasElement | null;
  labels: readonly string[];
  datasets: readonly CsvDataset[];
  renderExpanded: () => ReactNode;
};

/** Saves the chart as a PNG on white: a transparent background turns black in many viewers. */
export function saveChartPng(canvas: HTMLCanvasElement | null, title: string): void {
  if (!canvas) return;
  const fileName = `${chartFileSlug(title)}.png`;
  const copy = document.createElement("canvas");
  copy.width = canvas.width;
  copy.height = canvas.height;
  const context = copy.getContext("2d");
  if (!context) {
    saveUrlAs(canvas.toDataURL("image/png"), fileName);
    return;
  }
  context.fillStyle = "#ffffff";
  context.fillRect(0, 0, copy.width, copy.height);
  context.drawImage(canvas, 0, 0);
  saveUrlAs(copy.toDataURL("image/png"), fileName);
}

export function saveChartCsv(
  title: string,
  labels: readonly string[],
  datasets: readonly CsvDataset[],
): void {
  if (labels.length === 0) return;
  const blob = new Blob([chartCsv(labels, datasets)], { type: "text/csv;charset=utf-8;" });
  const url = URL.createObjectURL(blob);
  saveUrlAs(url, `${chartFileSlug(title)}.csv`);
  URL.revokeObjectURL(url);
}

/** PNG, CSV and an enlarged view of a chart. */
export function ChartToolbar({ title, getCanvas, labels, datasets, renderExpanded }: ChartToolbarProps) {
  const { t } = useTranslation();
  const [expanded, setExpanded] = useState(false);
  return (
    <>
      <div
        className="btn-group btn-group-sm chart-toolbar"
        role="group"
        aria-label={t("label.chart_actions", { defaultValue: "Chart actions" })}
      >
        <button
          type="button"
          className="btn btn-outline-secondary"
          title={t("label.download_png", { defaultValue: "Download PNG" })}
          onClick={() => saveChartPng(getCanvas(), title)}
        >
          PNG
        </button>
        <button
          type="button"
          className="btn btn-outline-secondary"
          title={t("label.download_csv", { defaultValue: "Download CSV" })}
          onClick={() => saveChartCsv(title, labels, datasets)}
        >
          CSV
        </button>
        <button
          type="button"
          className="btn btn-outline-secondary"
          title={t("label.expand_chart", { defaultValue: "Expand chart" })}
          aria-label={t("label.expand_chart", { defaultValue: "Expand chart" })}
          onClick={() => setExpanded(true)}
        >
          ⤢
        </button>
      </div>
      <Modal
        show={expanded}
        onHide={() => setExpanded(false)}
        title={title || t("label.chart", { defaultValue: "Chart" })}
        size="lg"
      >
        <div className="qv-chart-expanded">{expanded && renderExpanded()}</div>
      </Modal>
    </>
  );
}
