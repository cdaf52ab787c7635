import type { ChartColors } from "./useChartColors";

/** A scale in the theme's tick and grid colours. */
export function themedScale(colors: ChartColors, extra: Record<string, unknown> = {}) {
  return { ticks: { color: colors.tick }, grid: { color: colors.grid }, ...extra };
}

/** The line colour with its alpha (the last number) set to 0.12, for the area beneath it. */
export function areaColor(color: string): string {
  return color.replace(/[\d.]+\s*\)\s*$/, "0.12)");
}

export const linePalette = ["rgba(54, 162, 235, 0.9)", "rgba(150, 150, 150, 0.9)"];

export const doughnutPalette = [
  "rgba(40, 167, 69, 0.85)",
  "rgba(255, 193, 7, 0.85)",
  "rgba(23, 162, 184, 0.85)",
  "rgba(54, 162, 235, 0.85)",
  "rgba(108, 117, 125, 0.85)",
];
