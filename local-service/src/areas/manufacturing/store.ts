import { changeStock } from "../inventory/store.js";
import { findProduct } from "../products/store.js";
import { explodeBom, planOperations, roundTo } from "./planning.js";
import {
  bomSeed,
  lotSeed,
  routingSeed,
  workCenterSeed,
  workOrderSeed,
  type Bom,
  type Lot,
  type Routing,
  type WorkCenter,
  type WorkOrder,
} from "./seed.js";

let workCenters = workCenterSeed();
let routings = routingSeed();
let boms = bomSeed();
let workOrders = workOrderSeed();
let lots = lotSeed();
let nextId = 100;

export function resetManufacturing(): void {
  workCenters = workCenterSeed();
  routings = routingSeed();
  boms = bomSeed();
  workOrders = workOrderSeed();
  lots = lotSeed();
  nextId = 100;
}

const mainWarehouseId = 1;

export const allWorkCenters = () => workCenters;
export const findWorkCenter = (id: number) => workCenters.find((center) => center.id === id);
export const allRoutings = () => routings;
export const findRouting = (id: number) => routings.find((routing) => routing.id === id);
export const allBoms = () => boms;
export const findBom = (id: number) => boms.find((bom) => bom.id === id);
export const allWorkOrders = () => workOrders;
export const findWorkOrder = (id: number) => workOrders.find((order) => order.id === id);

export function saveWorkCenter(fields: Omit<WorkCenter, "id" | "isActive">, id?: number): WorkCenter {
  const existing = id === undefined ? undefined : findWorkCenter(id);
  if (existing) return Object.assign(existing, fields);
  const created: WorkCenter = { ...fields, id: ++nextId, isActive: true };
  workCenters.push(created);
  return created;
}

/** Deletes a work centre no routing operation names. */
export function deleteWorkCenter(id: number): "deleted" | "missing" | "in-use" {
  if (!findWorkCenter(id)) return "missing";
  if (routings.some((routing) => routing.operations.some((operation) => operation.workCenterId === id)))
    return "in-use";
  workCenters = workCenters.filter((center) => center.id !== id);
  return "deleted";
}

export function saveRouting(
  fields: { name: string; operations: Omit<Routing["operations"][number], "sequence">[] },
  id?: number,
): Routing {
  const operations = fields.operations.map((operation, index) => ({ ...operation, sequence: index + 1 }));
  const existing = id === undefined ? undefined : findRouting(id);
  if (existing) return Object.assign(existing, { name: fields.name, operations });
  const created: Routing = { id: ++nextId, name: fields.name, operations };
  routings.push(created);
  return created;
}

/** Deletes a routing no BOM names. */
export function deleteRouting(id: number): "deleted" | "missing" | "in-use" {
  if (!findRouting(id)) return "missing";
  if (boms.some((bom) => bom.routingId === id)) return "in-use";
  routings = routings.filter((routing) => routing.id !== id);
  return "deleted";
}

export function addBom(fields: Omit<Bom, "id">): Bom {
  const created: Bom = { ...fields, id: ++nextId };
  boms.push(created);
  return created;
}

/** The batches of a product with something left, in one warehouse or all of them. */
export function lotsOf(productId: number, warehouseId?: number): Lot[] {
  return lots.filter(
    (lot) =>
      lot.productId === productId &&
      lot.quantity > 0 &&
      (warehouseId === undefined || lot.warehouseId === warehouseId),
  );
}

/** Adds a batch a goods receipt brought in. */
export function receiveLot(productId: number, warehouseId: number, lotId: string, quantity: number): void {
  const lot = lots.find(
    (entry) => entry.productId === productId && entry.warehouseId === warehouseId && entry.lotId === lotId,
  );
  if (lot) lot.quantity += quantity;
  else lots.push({ productId, warehouseId, lotId, quantity });
}

const purchaseCost = (productId: number) => Number(findProduct(productId)?.purchasePrice ?? 0) || 0;

/** Stock moves only for products kept in stock. */
function moveStock(warehouseId: number, productId: number, change: number): void {
  if (findProduct(productId)?.isStockItem) changeStock(warehouseId, productId, change);
}

/** planned → released: the BOM's components and the routing's operations, scaled to the quantity. */
export function releaseWorkOrder(order: WorkOrder): void {
  const bom = findBom(order.bomId);
  if (bom) {
    order.components = explodeBom(bom, order.plannedQuantity).map((line) => ({ ...line, id: ++nextId }));
    const routing = bom.routingId === null ? undefined : findRouting(bom.routingId);
    order.operations = planOperations(routing, bom, order.plannedQuantity).map((operation) => ({
      ...operation,
      id: ++nextId,
    }));
  }
  order.status = "released";
}

/** Issues everything still outstanding at purchase cost, from the batch given for a component. */
export function consumeWorkOrder(order: WorkOrder, batchTexts: Record<string, string>): void {
  const warehouseId = order.warehouseId ?? mainWarehouseId;
  for (const component of order.components) {
    const outstanding = roundTo(component.requiredQuantity - component.consumedQuantity, 4);
    if (outstanding <= 0) continue;
    const typed = batchTexts[String(component.id)]?.trim() ?? "";
    if (typed !== "") component.lotId = typed;
    if (component.lotId !== null) {
      const lot = lotsOf(component.componentProductId, warehouseId).find(
        (entry) => entry.lotId === component.lotId,
      );
      if (lot) lot.quantity = Math.max(0, roundTo(lot.quantity - outstanding, 4));
    }
    component.consumedQuantity = component.requiredQuantity;
    moveStock(warehouseId, component.componentProductId, -outstanding);
    order.materialTotal = roundTo(
      order.materialTotal + outstanding * purchaseCost(component.componentProductId),
      2,
    );
  }
  order.status = "in_progress";
}

/** Adds hours to an operation: labour at the work centre's rate, overhead as its share of that. */
export function logHours(order: WorkOrder, operationId: number, hours: number): boolean {
  const operation = order.operations.find((entry) => entry.id === operationId);
  if (!operation) return false;
  operation.actualHours = roundTo(operation.actualHours + hours, 4);
  const center = operation.workCenterId === null ? undefined : findWorkCenter(operation.workCenterId);
  const labour = hours * (center?.costPerHour ?? 0);
  order.labourTotal = roundTo(order.labourTotal + labour, 2);
  order.overheadTotal = roundTo(order.overheadTotal + (labour * (center?.overheadPct ?? 0)) / 100, 2);
  if (order.status === "released") order.status = "in_progress";
  return true;
}

export const totalCost = (order: WorkOrder) =>
  roundTo(order.materialTotal + order.labourTotal + order.overheadTotal, 2);

/** Receives the finished goods and relieves work in progress of what it holds. */
export function completeWorkOrder(order: WorkOrder): void {
  if (order.productId !== null)
    moveStock(order.warehouseId ?? mainWarehouseId, order.productId, order.plannedQuantity);
  order.producedQuantity = order.plannedQuantity;
  order.relievedWipAmount = totalCost(order);
  order.status = "done";
}

/** What is left in work in progress: cost that came after completion, until the close settles it. */
export const residual = (order: WorkOrder) =>
  roundTo(totalCost(order) - order.relievedWipAmount - order.settledVariance, 2);

export function closeWorkOrder(order: WorkOrder): void {
  order.settledVariance = roundTo(order.settledVariance + residual(order), 2);
  order.status = "closed";
}

export function addWorkOrder(
  fields: Pick<
    WorkOrder,
    | "bomId"
    | "productId"
    | "plannedQuantity"
    | "warehouseId"
    | "wipLedgerAccountId"
    | "varianceLedgerAccountId"
  >,
): WorkOrder {
  const created: WorkOrder = {
    ...fields,
    id: ++nextId,
    producedQuantity: 0,
    status: "planned",
    components: [],
    operations: [],
    materialTotal: 0,
    labourTotal: 0,
    overheadTotal: 0,
    relievedWipAmount: 0,
    settledVariance: 0,
  };
  workOrders.push(created);
  return created;
}
