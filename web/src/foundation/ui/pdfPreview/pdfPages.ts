import { getDocument, GlobalWorkerOptions } from "pdfjs-dist";
import workerUrl from "pdfjs-dist/build/pdf.worker.min.mjs?url";

GlobalWorkerOptions.workerSrc = workerUrl;

/**
 * Draws every page of a PDF as a canvas into `container`, one after the other, at the
 * container's width. Stops between pages once `signal` is aborted.
 */
export async function renderPdfPages(
  url: string,
  container: HTMLElement,
  signal: AbortSignal,
): Promise<number> {
  const pdf = await getDocument({ url }).promise;
  try {
    const width = Math.max(320, container.clientWidth - 16);
    for (let number = 1; number <= pdf.numPages; number += 1) {
      if (signal.aborted) break;
      const page = await pdf.getPage(number);
      const unscaled = page.getViewport({ scale: 1 });
      const scale = width / unscaled.width;
      const viewport = page.getViewport({ scale: scale * window.devicePixelRatio });
      const canvas = document.createElement("canvas");
      canvas.width = Math.floor(viewport.width);
      canvas.height = Math.floor(viewport.height);
      canvas.style.width = `${Math.floor(unscaled.width * scale)}px`;
      canvas.className = "qv-pdf-page";
      canvas.setAttribute("role", "img");
      canvas.setAttribute("aria-label", `Page ${number}`);
      container.append(canvas);
      await page.render({ canvas, viewport }).promise;
    }
    return pdf.numPages;
  } finally {
    await pdf.destroy();
  }
}
