import type { Chart, ChartConfiguration } from "chart.js";
import { useLayoutEffect, useMemo, useRef, type RefObject } from "react";
import { loadChartLibrary, loadedChartLibrary, type ChartModule } from "./chartLibraryLoad";

export { loadChartLibrary };

// Only code that draws charts imports this module, so the library is fetched with that code (as a
// page's code loads, or while a menu entry under the pointer loads it) rather than once the page
// has drawn and its first chart asks for it. A failed fetch is tried again by that chart.
void loadChartLibrary().catch(() => {});

/**
 * The value of the last render while its content (as JSON) stays the same. A chart's figures are
 * often worked out afresh on each render of its page; with this the chart is drawn again only when
 * they change, not on every render.
 */
export function useSameContent<T>(value: T): T {
  const content = JSON.stringify(value);
  // eslint-disable-next-line react-hooks/exhaustive-deps -- the content decides, not the reference
  return useMemo(() => value, [content]);
}

/**
 * Draws `config` on the canvas once the library is there; a new configuration
 * destroys the chart and draws it again, and leaving destroys it. With the library already
 * loaded (it comes with the page's code) the chart is drawn before the page is painted, so that
 * the page shows whole in one frame rather than with empty chart boxes first.
 */
export function useChartOnCanvas(config: ChartConfiguration): {
  canvasRef: RefObject<HTMLCanvasElement | null>;
} {
  const canvasRef = useRef<HTMLCanvasElement>(null);
  useLayoutEffect(() => {
    let chart: Chart | null = null;
    let left = false;
    const draw = ({ Chart: ChartClass }: ChartModule) => {
      const canvas = canvasRef.current;
      if (left || !canvas) return;
      chart = new ChartClass(canvas, config);
    };
    const loaded = loadedChartLibrary();
    if (loaded !== undefined) draw(loaded);
    else void loadChartLibrary().then(draw);
    return () => {
      left = true;
      chart?.destroy();
    };
  }, [config]);
  return { canvasRef };
}
