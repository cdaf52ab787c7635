import type { PreviewMode } from "../store/uiSlice";

export type PreviewDevice = {
  key: PreviewMode;
  name: string;
  icon: string;
  maxWidth: number;
  stacked: boolean;
};

/** The canvas widths the toolbar offers; tablet and mobile stack a row's columns. */
export const previewDevices: readonly PreviewDevice[] = [
  { key: "desktop", name: "Desktop", icon: "bi-pc-display", maxWidth: 800, stacked: false },
  { key: "tablet", name: "Tablet", icon: "bi-tablet", maxWidth: 600, stacked: true },
  { key: "mobile", name: "Mobile", icon: "bi-phone", maxWidth: 320, stacked: true },
];

/** The device of a preview mode; anything unknown counts as desktop. */
export function previewDeviceOf(mode: string): PreviewDevice {
  return previewDevices.find((device) => device.key === mode) ?? (previewDevices[0] as PreviewDevice);
}
