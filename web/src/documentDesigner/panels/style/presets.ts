import type { LayoutPreset, LayoutSpecEntry } from "../../model/designFormat";

export const presetFilters = ["all", "portrait", "landscape", "gst"] as const;
export type PresetFilter = (typeof presetFilters)[number];

export function presetMatches(preset: LayoutPreset, filter: PresetFilter): boolean {
  switch (filter) {
    case "all":
      return true;
    case "portrait":
      return preset.orientation !== "L";
    case "landscape":
      return preset.orientation === "L";
    case "gst":
      return Array.isArray(preset.tags) && preset.tags.includes("gst");
  }
}

/** The filters offered: `all`, and each other one that matches some presets but not all. */
export function offeredPresetFilters(presets: readonly LayoutPreset[]): PresetFilter[] {
  return presetFilters.filter((filter) => {
    if (filter === "all") return true;
    const count = presets.filter((preset) => presetMatches(preset, filter)).length;
    return count > 0 && count < presets.length;
  });
}

const captions: Record<string, string> = {
  logo: "Logo",
  documentDetail: "Details",
  companyAddress: "From",
  billAddress: "Bill to",
  postAddress: "Ship to",
  documentTable: "Items",
  termText: "Terms",
  bankDetails: "Bank",
  qr: "QR",
  notes: "Notes",
  totalsSummary: "Totals",
  amountDue: "Due",
  taxSummary: "Tax",
  gstDetails: "GST",
};

export type ThumbnailRect = {
  blockId: string;
  x: number;
  y: number;
  width: number;
  height: number;
  fill: string;
  stroke: string;
  caption: string;
  fontSize: number;
};

/** The drawing of a preset's arrangement: the view box and one inset rectangle per block. */
export function presetThumbnailGeometry(
  spec: readonly LayoutSpecEntry[],
  columns = 24,
): { width: number; height: number; rects: ThumbnailRect[] } {
  const height = Math.max(1, ...spec.map(([, , row, , rowSpan]) => row - 1 + rowSpan));
  const rects = spec.map(([blockId, col, row, colSpan, rowSpan]) => {
    const width = Math.max(0.2, colSpan - 0.8);
    const rectHeight = Math.max(0.2, rowSpan - 0.8);
    const table = blockId === "documentTable";
    return {
      blockId,
      x: col - 1 + 0.4,
      y: row - 1 + 0.4,
      width,
      height: rectHeight,
      fill: table ? "#e7edf5" : "#f4f5f7",
      stroke: table ? "#8aa4c8" : "#cdd3da",
      caption: captions[blockId] ?? blockId,
      fontSize: Math.min(1.1, rectHeight * 0.55, width * 0.32),
    };
  });
  return { width: columns, height, rects };
}
