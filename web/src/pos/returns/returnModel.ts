import { roundMoney } from "../../foundation/format/money";
import type { PosOrder, PosOrderLine } from "../protocol/posOrder";

/** What may still come back per sold line, less the returns still waiting on this device. */
export function lessQueuedReturns(
  returnable: Record<string, number>,
  queued: Array<Pick<PosOrder, "lines">>,
): Record<string, number> {
  const left = { ...returnable };
  for (const order of queued) {
    for (const line of order.lines) {
      const key = line.returnOfLineId === undefined ? undefined : String(line.returnOfLineId);
      if (key !== undefined && key in left)
        left[key] = roundMoney(Math.max(0, (left[key] ?? 0) - Math.abs(line.quantity)));
    }
  }
  return left;
}

/** A sold line is returned whole (weighed or fractional) or piece by piece. */
export function returnsWhole(line: Pick<PosOrderLine, "quantity" | "unit">): boolean {
  return line.unit !== undefined || !Number.isInteger(line.quantity);
}

/** The next chosen quantity of a counted line, kept between 0 and what may come back. */
export function stepQuantity(chosen: number, step: 1 | -1, returnable: number): number {
  return Math.min(returnable, Math.max(0, chosen + step));
}

/** Orders whose number or total (two decimals) contains the typed text. */
export function filterOrders<T extends Pick<PosOrder, "number" | "total" | "cashRounding">>(
  orders: T[],
  text: string,
): T[] {
  const query = text.trim().toLowerCase().replace(",", ".");
  if (query === "") return orders;
  return orders.filter(
    (order) => order.number.toLowerCase().includes(query) || order.total.toFixed(2).includes(query),
  );
}
