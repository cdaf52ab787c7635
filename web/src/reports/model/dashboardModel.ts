import { percentChange, percentShare } from "../../foundation/ui/reportBlocks/figures";
import type { ColorTone } from "../../foundation/ui/reportBlocks/toneColors";

// The home dashboard's pure figures: which sections show, captions, margins and bar segments.

export const homeDashboardSections = [
  "performance",
  "cash",
  "invoices",
  "quotes",
  "purchases",
  "packingNotes",
  "stock",
  "recentDocuments",
  "analysis",
] as const;

export type HomeSection = (typeof homeDashboardSections)[number];

export type SectionLayout = {
  order: readonly string[];
  hidden: readonly string[];
  available: readonly string[];
};

const optionalSections = ["performance", "cash", "stock"] as const;

function isSection(key: string): key is HomeSection {
  return (homeDashboardSections as readonly string[]).includes(key);
}

/** A section shows unless it is performance, cash or stock and the answer has none. */
export function isAvailable(data: Record<string, unknown>, key: HomeSection): boolean {
  if (!(optionalSections as readonly string[]).includes(key)) return true;
  return data[key] !== null && data[key] !== undefined;
}

/** The sections shown in order, and the hidden ones offered again; both only available ones. */
export function visibleSections(
  data: Record<string, unknown>,
  layout: SectionLayout,
): { shown: HomeSection[]; hidden: HomeSection[] } {
  const visibleOrder = layout.order.filter((key) => !layout.hidden.includes(key));
  const order =
    visibleOrder.length > 0
      ? visibleOrder
      : homeDashboardSections.filter((key) => !layout.hidden.includes(key));
  const shown = order.filter(isSection).filter((key) => isAvailable(data, key));
  const pool = layout.available.length > 0 ? layout.available : homeDashboardSections;
  const hidden = pool
    .filter(isSection)
    .filter((key) => layout.hidden.includes(key) && isAvailable(data, key));
  return { shown: [...new Set(shown)], hidden: [...new Set(hidden)] };
}

export type Caption = { text: string; tone: "muted" | "success" | "danger"; change: string | null };

/** The caption under a this-month figure: the whole-percent change against last month. */
export function changeCaption(current: number, previous: number, goodWhen: "up" | "down"): Caption {
  const change = percentChange(current, previous);
  if (change === null) return { text: "Nothing last month to compare", tone: "muted", change: null };
  const rounded = Math.round(change);
  const written = `${rounded > 0 ? "+" : ""}${rounded}%`;
  const good = goodWhen === "up" ? change > 0 : change < 0;
  return {
    text: `${written} vs last month`,
    tone: rounded === 0 ? "muted" : good ? "success" : "danger",
    change: written,
  };
}

/** The year-to-date margin: profit as a whole percent of revenue, "—" without revenue. */
export function marginText(profit: number, revenue: number): { text: string; negative: boolean } {
  const share = percentShare(profit, revenue);
  if (share === null) return { text: "—", negative: false };
  const rounded = Math.round(share);
  return { text: `${rounded}%`, negative: rounded < 0 };
}

export type AgingBucket = { label: string; count: number; amount: number };
export type BarSegment = { label: string; width: number; tone: ColorTone; count: number; amount: number };

export const agingPalette: readonly ColorTone[] = ["success", "info", "orange", "danger"];

const toNumber = (value: unknown) => {
  const number = typeof value === "number" ? value : Number.parseFloat(String(value ?? ""));
  return Number.isFinite(number) ? number : 0;
};

export function readBuckets(value: unknown): AgingBucket[] {
  if (!Array.isArray(value)) return [];
  return value
    .filter((entry): entry is Record<string, unknown> => entry !== null && typeof entry === "object")
    .map((entry) => ({
      label: String(entry.label ?? ""),
      count: toNumber(entry.count),
      amount: toNumber(entry.amount),
    }));
}

/**
 * The aging bar: null when nothing is outstanding, else every bucket as a table row, and a
 * segment as wide as its share of the total amount for each bucket with a positive share.
 */
export function agingSegments(
  buckets: readonly AgingBucket[],
  palette: readonly ColorTone[] = agingPalette,
): { rows: BarSegment[]; segments: BarSegment[] } | null {
  if (!buckets.some((bucket) => bucket.count > 0 || bucket.amount > 0)) return null;
  const total = buckets.reduce((sum, bucket) => sum + Math.max(0, bucket.amount), 0);
  const rows = buckets.map((bucket, index) => ({
    ...bucket,
    tone: palette[index % palette.length] ?? "primary",
    width: total > 0 ? (Math.max(0, bucket.amount) / total) * 100 : 0,
  }));
  return { rows, segments: rows.filter((row) => row.width > 0) };
}

/** The delivery bar: null when the counts sum to 0, else segments as wide as each count's share. */
export function deliverySegments(
  buckets: ReadonlyArray<{ label: string; count: number }>,
  palette: readonly ColorTone[] = agingPalette,
): BarSegment[] | null {
  const total = buckets.reduce((sum, bucket) => sum + Math.max(0, bucket.count), 0);
  if (total === 0) return null;
  return buckets.map((bucket, index) => ({
    label: bucket.label,
    count: bucket.count,
    amount: 0,
    tone: palette[index % palette.length] ?? "primary",
    width: (Math.max(0, bucket.count) / total) * 100,
  }));
}

/** The setup steps done and the progress in whole percent. */
export function setupProgress(
  steps: Record<string, boolean>,
  keys: readonly string[],
): { done: number; progress: number } {
  const done = keys.filter((key) => steps[key] === true).length;
  return { done, progress: Math.round((done / keys.length) * 100) };
}

export type ChartLayout = SectionLayout;

/** The period analysis's chart keys in shown order, and the hidden ones offered again. */
export function visibleCharts(
  defaults: readonly string[],
  layout: ChartLayout,
  portletSort: readonly string[] | undefined,
): { shown: string[]; hidden: string[] } {
  const visibleOrder = layout.order.filter((key) => !layout.hidden.includes(key) && defaults.includes(key));
  const base = portletSort !== undefined && portletSort.length > 0 ? portletSort : defaults;
  const shown =
    visibleOrder.length > 0
      ? visibleOrder
      : base.filter((key) => defaults.includes(key) && !layout.hidden.includes(key));
  const pool = layout.available.length > 0 ? layout.available : defaults;
  return { shown, hidden: pool.filter((key) => layout.hidden.includes(key) && defaults.includes(key)) };
}
