import { useEffect, useState } from "react";

export type ChartColors = { tick: string; grid: string; text: string };

const fallbacks: ChartColors = { tick: "#6b7280", grid: "#e9ecef", text: "#334155" };

/** The theme's neutral chart colours as the document root defines them, else the fallbacks. */
export function readChartColors(root: HTMLElement = document.documentElement): ChartColors {
  const style = getComputedStyle(root);
  const read = (property: string, fallback: string) => style.getPropertyValue(property).trim() || fallback;
  return {
    tick: read("--qv-text-muted", fallbacks.tick),
    grid: read("--qv-border-subtle", fallbacks.grid),
    text: read("--qv-text", fallbacks.text),
  };
}

/** Tick, grid and text colours of the current theme; a new value after every theme switch. */
export function useChartColors(): ChartColors {
  const [colors, setColors] = useState(readChartColors);
  useEffect(() => {
    const root = document.documentElement;
    const observer = new MutationObserver(() => setColors(readChartColors(root)));
    observer.observe(root, { attributes: true, attributeFilter: ["data-bs-theme"] });
    return () => observer.disconnect();
  }, []);
  return colors;
}
