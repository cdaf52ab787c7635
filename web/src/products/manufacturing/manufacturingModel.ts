import { formatNumber } from "../../foundation/format/numberFormat";
import type { Tone } from "../../foundation/ui/Badge";

/** A BOM's version or output quantity as sent: 1 when empty, 0 or not a number. */
export function countOrOne(typed: string): number {
  const value = Number(typed.trim());
  return typed.trim() === "" || !Number.isFinite(value) || value === 0 ? 1 : value;
}

/** A typed amount as sent: 0 when empty or not a number. */
export function numberOrZero(typed: string): number {
  const value = Number(typed.trim());
  return typed.trim() === "" || !Number.isFinite(value) ? 0 : value;
}

/** Hours to log: a number above 0, else null (nothing to log). */
export function loggableHours(typed: string): number | null {
  const value = Number(typed.trim());
  return typed.trim() !== "" && Number.isFinite(value) && value > 0 ? value : null;
}

/** A BOM component as the dialog edits it: the numbers as typed. */
export type ComponentLine = {
  componentProductId: string | number;
  name: string | null;
  quantityPer: string;
  scrapPct: string;
};

/** Adds each chosen product that is not yet a component, once, at 1 per output batch and no scrap. */
export function addComponents(
  lines: readonly ComponentLine[],
  chosen: readonly { id: string | number; name?: string | null }[],
): ComponentLine[] {
  const next = [...lines];
  for (const product of chosen)
    if (!next.some((line) => String(line.componentProductId) === String(product.id)))
      next.push({
        componentProductId: product.id,
        name: product.name ?? null,
        quantityPer: "1",
        scrapPct: "0",
      });
  return next;
}

/** What a components save sends: the typed numbers as numbers, 0 when empty or not a number. */
export function componentsBody(lines: readonly ComponentLine[]) {
  return lines.map((line) => ({
    componentProductId: line.componentProductId,
    quantityPer: numberOrZero(line.quantityPer),
    scrapPct: numberOrZero(line.scrapPct),
  }));
}

export type OperationRow = { key: number; name: string; workCenterId: string | null; standardHours: string };

/** The rows with the one at `index` swapped with its neighbour above (-1) or below (+1). */
export function moveOperation<T>(rows: readonly T[], index: number, direction: -1 | 1): T[] {
  const other = index + direction;
  if (index < 0 || index >= rows.length || other < 0 || other >= rows.length) return [...rows];
  const next = [...rows];
  [next[index], next[other]] = [next[other] as T, next[index] as T];
  return next;
}

/** What a routing save sends per operation, in the rows' order. */
export function operationsBody(rows: readonly OperationRow[]) {
  return rows.map((row) => ({
    name: row.name,
    workCenterId: row.workCenterId,
    standardHours: numberOrZero(row.standardHours),
  }));
}

/** A routing's operations as the list shows them. */
export function operationsSummary(operations: readonly { name: string }[]): string {
  return operations.length === 0 ? "—" : operations.map((operation) => operation.name).join(" → ");
}

export type WorkOrderAction = "release" | "consume" | "complete" | "close";

/** The actions the work-order list offers in each status. */
export function workOrderActions(status: string): WorkOrderAction[] {
  if (status === "planned") return ["release"];
  if (status === "released" || status === "in_progress") return ["consume", "complete"];
  if (status === "done") return ["close"];
  return [];
}

/** A status as its badge reads: the first underscore turned into a blank. */
export function workOrderStatusText(status: string): string {
  return status.replace("_", " ");
}

export function workOrderStatusTone(status: string): Tone {
  if (status === "released" || status === "in_progress") return "info";
  if (status === "done" || status === "closed") return "success";
  return "neutral";
}

/** Hours can be logged from release until the order is closed. */
export const canLogHours = (status: string) => status !== "planned" && status !== "closed";

/** Consuming is offered while the order is released or in progress. */
export const canConsume = (status: string) => status === "released" || status === "in_progress";

/** Relief and variance exist once the order is completed. */
export const showsSettlement = (status: string) => status === "done" || status === "closed";

/** A product by its name from the map, else its id; "—" for none. */
export function productLabel(
  names: ReadonlyMap<string, string> | undefined,
  productId: string | number | null,
) {
  if (productId === null) return "—";
  return names?.get(String(productId)) ?? String(productId);
}

/** A component is settled once consumed reaches what is required. */
export const isFullyConsumed = (component: { requiredQuantity: number; consumedQuantity: number }) =>
  component.consumedQuantity >= component.requiredQuantity;

/** A quantity in the user's separators with the decimals it has, at most four: 10, 10.5, 0.125. */
export function quantityText(value: number): string {
  const rounded = Number(value.toFixed(4));
  const decimals = rounded.toString().split(".")[1]?.length ?? 0;
  return formatNumber(rounded, Math.min(decimals, 4));
}
