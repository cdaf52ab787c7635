import type { KpiTone } from "../../foundation/ui/reportBlocks/kpiItems";
import { toNumber } from "../model/answerPaths";

// The figures of the till, web-shop and picklist reports that are more than a number shown.

/** Returns are shown in red once there are any. */
export const returnsTone = (returns: unknown): KpiTone => (toNumber(returns) < 0 ? "danger" : "neutral");

/** Cash short is a loss, cash over a question. */
export function cashDifferenceTone(difference: unknown): KpiTone {
  const value = toNumber(difference);
  return value < 0 ? "danger" : value > 0 ? "warning" : "neutral";
}

/** The text colour of a shift's over or short; null and 0 stay plain. */
export function overShortClass(difference: unknown): string | undefined {
  if (difference === null || difference === undefined || difference === "") return undefined;
  const value = toNumber(difference);
  return value < 0 ? "text-danger" : value > 0 ? "text-warning" : undefined;
}

/** A picklist row is done when its `completed` reads "1", sent as a number or a text. */
export const isPicked = (completed: unknown) => String(completed ?? "").trim() === "1";

export type ProductTotalRow = { product: string; todo: number; waveTodo: number };

/** One row per product still to pick, with the wave's figure (0 when the wave has none). */
export function productTotalRows(productTotal: unknown, productWaveTotal: unknown): ProductTotalRow[] {
  const totals = asRecord(productTotal);
  const wave = asRecord(productWaveTotal);
  return Object.entries(totals).map(([product, todo]) => ({
    product,
    todo: toNumber(todo),
    waveTodo: toNumber(wave[product]),
  }));
}

function asRecord(value: unknown): Record<string, unknown> {
  return value !== null && typeof value === "object" && !Array.isArray(value)
    ? (value as Record<string, unknown>)
    : {};
}

/** The dates a picklist form starts from: the address's, else the period the answer used. */
export function picklistDates(
  search: { fromDate?: unknown; toDate?: unknown },
  answer: { fromDate?: unknown; toDate?: unknown } | undefined,
): { fromDate: string; toDate: string } {
  const text = (value: unknown) => (typeof value === "string" ? value : "");
  return {
    fromDate: text(search.fromDate) || text(answer?.fromDate),
    toDate: text(search.toDate) || text(answer?.toDate),
  };
}
