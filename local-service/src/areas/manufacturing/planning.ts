import type { Bom, Routing, WorkOrderComponent, WorkOrderOperation } from "./seed.js";

/** Rounds to the given number of decimals, away from the binary noise of the product. */
export function roundTo(value: number, decimals: number): number {
  const factor = 10 ** decimals;
  return Math.round((value + Number.EPSILON) * factor) / factor;
}

/** How many output batches of the BOM the ordered quantity takes (a batch of 0 counts as 1). */
function batches(bom: Pick<Bom, "outputQuantity">, plannedQuantity: number): number {
  return plannedQuantity / (bom.outputQuantity > 0 ? bom.outputQuantity : 1);
}

/** The component requirements of an order: quantity per batch, times the batches, plus scrap. */
export function explodeBom(
  bom: Pick<Bom, "outputQuantity" | "lines">,
  plannedQuantity: number,
): Omit<WorkOrderComponent, "id">[] {
  const count = batches(bom, plannedQuantity);
  return bom.lines.map((line) => ({
    componentProductId: line.componentProductId,
    requiredQuantity: roundTo(line.quantityPer * count * (1 + line.scrapPct / 100), 4),
    consumedQuantity: 0,
    lotId: null,
  }));
}

/** The routing's operations with their standard hours scaled to the ordered quantity. */
export function planOperations(
  routing: Routing | undefined,
  bom: Pick<Bom, "outputQuantity">,
  plannedQuantity: number,
): Omit<WorkOrderOperation, "id">[] {
  const count = batches(bom, plannedQuantity);
  return (routing?.operations ?? []).map((operation, index) => ({
    sequence: index + 1,
    name: operation.name,
    workCenterId: operation.workCenterId,
    plannedHours: roundTo(operation.standardHours * count, 2),
    actualHours: 0,
  }));
}

export type StockPosition = {
  productId: number;
  productName: string | null;
  demand: number;
  onHand: number;
  reserved: number;
  onOrder: number;
  minimum: number;
  hasBom: boolean;
};

export type Suggestion = {
  productId: number;
  productName: string | null;
  action: "make" | "buy";
  quantity: number;
  because: { demand: number; onHand: number; reserved: number; onOrder: number; minimum: number };
};

/**
 * What to make or buy: what is needed and reserved, plus the minimum, less what is in stock and on
 * order. Products with a BOM are made, the rest bought; a product that is covered is left out.
 */
export function suggestions(positions: readonly StockPosition[]): Suggestion[] {
  return positions
    .map((position) => ({
      position,
      short: roundTo(
        position.demand + position.reserved + position.minimum - position.onHand - position.onOrder,
        4,
      ),
    }))
    .filter(({ short }) => short > 0)
    .map(({ position, short }) => ({
      productId: position.productId,
      productName: position.productName,
      action: position.hasBom ? "make" : "buy",
      quantity: short,
      because: {
        demand: position.demand,
        onHand: position.onHand,
        reserved: position.reserved,
        onOrder: position.onOrder,
        minimum: position.minimum,
      },
    }));
}
