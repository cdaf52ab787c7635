// The report blocks mounted on their own in a page of the built client, with the
// downloads they save recorded instead of opening, for the end-to-end specs.
import { Chart } from "chart.js";
import { createElement } from "react";
import { createRoot } from "react-dom/client";
import { BarChart, type BarChartProps } from "../../src/foundation/ui/reportBlocks/BarChart";

type SavedFile = { name: string; href: string; blob: Blob | null };

const saved: SavedFile[] = [];
const blobs = new Map<string, Blob>();
let watching = false;

/** Records every file the page saves through a download link, with the blob behind an object address. */
function watchDownloads(): void {
  if (watching) return;
  watching = true;
  const createObjectURL = URL.createObjectURL.bind(URL);
  URL.createObjectURL = (object: Blob | MediaSource) => {
    const url = createObjectURL(object);
    if (object instanceof Blob) blobs.set(url, object);
    return url;
  };
  const click = HTMLAnchorElement.prototype.click;
  HTMLAnchorElement.prototype.click = function recordDownload(this: HTMLAnchorElement) {
    if (this.download === "") return click.call(this);
    saved.push({ name: this.download, href: this.href, blob: blobs.get(this.href) ?? null });
  };
}

function chartCanvas(): HTMLCanvasElement {
  const canvas = document.querySelector<HTMLCanvasElement>("#report-blocks .qv-chart canvas");
  if (!canvas) throw new Error("no chart is mounted");
  return canvas;
}

/** Mounts a bar chart with its toolbar and waits until the library has drawn it. */
async function mountBarChart(props: BarChartProps): Promise<void> {
  watchDownloads();
  const host = document.createElement("div");
  host.id = "report-blocks";
  host.style.cssText = "width: 600px; height: 300px; margin: 40px;";
  document.body.append(host);
  createRoot(host).render(createElement(BarChart, { ...props, showToolbar: true }));
  for (let tries = 0; tries < 100; tries += 1) {
    const canvas = host.querySelector("canvas");
    if (canvas && Chart.getChart(canvas)) return;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  throw new Error("the chart was not drawn");
}

/** The drawn chart: its instance id and the colours its axes and legend use. */
function chartState() {
  const chart = Chart.getChart(chartCanvas());
  if (!chart) return null;
  const x = chart.options.scales?.x;
  return { id: chart.id, tick: String(x?.ticks?.color), grid: String(x?.grid?.color) };
}

/** The red, green, blue and alpha of one pixel of an image address, drawn in this page. */
async function pixelOf(href: string, x: number, y: number): Promise<number[]> {
  const image = new Image();
  image.src = href;
  await image.decode();
  const canvas = document.createElement("canvas");
  canvas.width = image.naturalWidth;
  canvas.height = image.naturalHeight;
  const context = canvas.getContext("2d");
  if (!context) throw new Error("no 2D context");
  context.drawImage(image, 0, 0);
  return [...context.getImageData(x, y, 1, 1).data];
}

async function savedFiles() {
  return Promise.all(
    saved.map(async (file) => ({
      name: file.name,
      type: file.blob?.type ?? null,
      text: file.blob ? await file.blob.text() : null,
      corner: file.href.startsWith("data:image/png") ? await pixelOf(file.href, 0, 0) : null,
      size: file.href.startsWith("data:image/png") ? await sizeOf(file.href) : null,
    })),
  );
}

async function sizeOf(href: string): Promise<[number, number]> {
  const image = new Image();
  image.src = href;
  await image.decode();
  return [image.naturalWidth, image.naturalHeight];
}

export const reportBlocks = {
  mountBarChart,
  chartState,
  savedFiles,
  chartCorner: () => pixelOf(chartCanvas().toDataURL("image/png"), 0, 0),
  canvasSize: () => [chartCanvas().width, chartCanvas().height],
};
