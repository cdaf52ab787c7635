import { sendError, sendJson } from "../../http/respond.js";
import type { RequestContext, Route } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { findWarehouse } from "../inventory/store.js";
import { openOrders } from "../procurement/store.js";
import { allProducts, findProduct } from "../products/store.js";
import { accountOf, bodyOf, idOf, idOrNull, numberOf, type Body, type FieldErrors } from "./fields.js";
import { explodeBom, roundTo, suggestions, type StockPosition } from "./planning.js";
import type { WorkOrder, WorkOrderStatus } from "./seed.js";
import {
  addWorkOrder,
  allBoms,
  allWorkOrders,
  closeWorkOrder,
  completeWorkOrder,
  consumeWorkOrder,
  findBom,
  findWorkOrder,
  logHours,
  lotsOf,
  releaseWorkOrder,
  residual,
  totalCost,
} from "./store.js";

const statusText = (status: WorkOrderStatus) => status.replace("_", " ");

function readWorkOrder(body: Body) {
  const errors: FieldErrors = {};
  const bom = findBom(Number(body.bomId));
  if (!bom) errors.bomId = "Choose a bill of materials from the list.";
  const plannedQuantity = numberOf(body.plannedQuantity) ?? 0;
  if (plannedQuantity <= 0) errors.plannedQuantity = "Enter a quantity above 0.";
  const warehouseId = idOrNull(body.warehouseId);
  if (warehouseId !== null && !findWarehouse(warehouseId))
    errors.warehouseId = "Choose a warehouse from the list.";
  return {
    errors,
    fields: {
      bomId: bom?.id ?? 0,
      productId: bom?.productId ?? null,
      plannedQuantity,
      warehouseId,
      wipLedgerAccountId: accountOf(body.wipLedgerAccountId),
      varianceLedgerAccountId: accountOf(body.varianceLedgerAccountId),
    },
  };
}

function orderOr404(context: RequestContext): WorkOrder | undefined {
  const order = findWorkOrder(idOf(context));
  if (!order) sendError(context.response, 404, "The work order does not exist.");
  return order;
}

/** The order, when it is in one of the states the step starts from; else 409 naming its state. */
function orderIn(context: RequestContext, states: WorkOrderStatus[]): WorkOrder | undefined {
  const order = orderOr404(context);
  if (!order) return undefined;
  if (!states.includes(order.status)) {
    sendError(context.response, 409, `The work order is ${statusText(order.status)}.`);
    return undefined;
  }
  return order;
}

function orderDetail(order: WorkOrder) {
  return {
    id: order.id,
    bomId: order.bomId,
    productId: order.productId,
    status: order.status,
    plannedQuantity: order.plannedQuantity,
    producedQuantity: order.producedQuantity,
    warehouseId: order.warehouseId,
    components: order.components,
    operations: order.operations,
  };
}

/** Batch texts by component id; anything but an object of texts is refused. */
function readBatches(body: Body): Record<string, string> | null {
  if (body.lots === undefined || body.lots === null) return {};
  if (typeof body.lots !== "object" || Array.isArray(body.lots)) return null;
  const batches: Record<string, string> = {};
  for (const [key, value] of Object.entries(body.lots as Record<string, unknown>)) {
    if (value === null) continue;
    if (typeof value !== "string") return null;
    batches[key] = value;
  }
  return batches;
}

const openStates: WorkOrderStatus[] = ["planned", "released", "in_progress"];

/** Where each product stands: needed by planned orders, reserved by released ones, in stock, on order. */
function stockPositions(): StockPosition[] {
  const positions = new Map<number, StockPosition>();
  const withBom = new Set(allBoms().map((bom) => bom.productId));
  const position = (productId: number): StockPosition => {
    let found = positions.get(productId);
    if (!found) {
      const product = findProduct(productId);
      found = {
        productId,
        productName: product?.name ?? null,
        demand: 0,
        onHand: product?.isStockItem ? (product.stockQuantity ?? 0) : 0,
        reserved: 0,
        onOrder: 0,
        minimum: product?.stockMinimalQuantity ?? 0,
        hasBom: withBom.has(productId),
      };
      positions.set(productId, found);
    }
    return found;
  };
  for (const order of allWorkOrders().filter((entry) => openStates.includes(entry.status))) {
    if (order.status === "planned") {
      const bom = findBom(order.bomId);
      for (const line of bom ? explodeBom(bom, order.plannedQuantity) : [])
        position(line.componentProductId).demand += line.requiredQuantity;
    } else
      for (const component of order.components)
        position(component.componentProductId).reserved += Math.max(
          0,
          component.requiredQuantity - component.consumedQuantity,
        );
    if (order.productId !== null) position(order.productId).onOrder += order.plannedQuantity;
  }
  for (const purchase of openOrders())
    for (const line of purchase.lines)
      position(line.productId).onOrder += Math.max(0, line.orderedQuantity - line.receivedQuantity);
  for (const product of allProducts())
    if (product.isStockItem && !product.isGroup && (product.stockMinimalQuantity ?? 0) > 0)
      position(product.id);
  return [...positions.values()].map((entry) => ({
    ...entry,
    demand: roundTo(entry.demand, 4),
    reserved: roundTo(entry.reserved, 4),
  }));
}

function stepRoute(
  verb: "release" | "complete" | "close",
  states: WorkOrderStatus[],
  step: (order: WorkOrder) => void,
): Route {
  return {
    method: "POST",
    path: `/api/v1/manufacturing/work-orders/:id/${verb}`,
    handler: (context) => {
      if (requireUser(context) === null) return;
      const order = orderIn(context, states);
      if (!order) return;
      step(order);
      sendJson(context.response, 200, orderDetail(order));
    },
  };
}

/** Work orders from release to close, the batches they draw from, and the make-or-buy suggestions. */
export const workOrderRoutes: Route[] = [
  {
    method: "GET",
    path: "/api/v1/manufacturing/work-orders",
    handler: (context) => {
      if (requireUser(context) === null) return;
      sendJson(context.response, 200, {
        workOrders: allWorkOrders().map((order) => ({
          id: order.id,
          productId: order.productId,
          plannedQuantity: order.plannedQuantity,
          producedQuantity: order.producedQuantity,
          status: order.status,
        })),
      });
    },
  },
  {
    method: "POST",
    path: "/api/v1/manufacturing/work-orders",
    handler: async (context) => {
      if (requireUser(context) === null) return;
      const { errors, fields } = readWorkOrder(await bodyOf(context));
      if (Object.keys(errors).length > 0) sendJson(context.response, 422, { errors });
      else sendJson(context.response, 201, { id: addWorkOrder(fields).id });
    },
  },
  {
    method: "GET",
    path: "/api/v1/manufacturing/work-orders/:id",
    handler: (context) => {
      if (requireUser(context) === null) return;
      const order = orderOr404(context);
      if (order) sendJson(context.response, 200, orderDetail(order));
    },
  },
  {
    method: "GET",
    path: "/api/v1/manufacturing/work-orders/:id/cost",
    handler: (context) => {
      if (requireUser(context) === null) return;
      const order = orderOr404(context);
      if (!order) return;
      sendJson(context.response, 200, {
        materialTotal: order.materialTotal,
        labourTotal: order.labourTotal,
        overheadTotal: order.overheadTotal,
        totalCost: totalCost(order),
        relievedWipAmount: order.relievedWipAmount,
        residual: residual(order),
      });
    },
  },
  stepRoute("release", ["planned"], releaseWorkOrder),
  {
    method: "POST",
    path: "/api/v1/manufacturing/work-orders/:id/consume",
    handler: async (context) => {
      if (requireUser(context) === null) return;
      const body = await bodyOf(context);
      const order = orderIn(context, ["released", "in_progress"]);
      if (!order) return;
      const batches = readBatches(body);
      if (batches === null) {
        sendJson(context.response, 422, { errors: { lots: "Send the batches as texts by component." } });
        return;
      }
      consumeWorkOrder(order, batches);
      sendJson(context.response, 200, orderDetail(order));
    },
  },
  {
    method: "POST",
    path: "/api/v1/manufacturing/work-orders/:id/operations/:operationId/log-hours",
    handler: async (context) => {
      if (requireUser(context) === null) return;
      const body = await bodyOf(context);
      const order = orderIn(context, ["released", "in_progress", "done"]);
      if (!order) return;
      const hours = numberOf(body.hours);
      if (hours === null || hours <= 0) {
        sendJson(context.response, 422, { errors: { hours: "Enter hours above 0." } });
        return;
      }
      if (!logHours(order, Number(context.params.operationId), hours)) {
        sendError(context.response, 404, "The operation is not on this work order.");
        return;
      }
      sendJson(context.response, 200, orderDetail(order));
    },
  },
  stepRoute("complete", ["released", "in_progress"], completeWorkOrder),
  stepRoute("close", ["done"], closeWorkOrder),
  {
    method: "GET",
    path: "/api/v1/manufacturing/products/:id/lots",
    handler: (context) => {
      if (requireUser(context) === null) return;
      const warehouse = context.url.searchParams.get("warehouseId");
      const lots = lotsOf(
        idOf(context),
        warehouse === null || warehouse === "" ? undefined : Number(warehouse),
      );
      sendJson(context.response, 200, {
        lots: lots.map((lot) => ({ lotId: lot.lotId, quantity: lot.quantity, warehouseId: lot.warehouseId })),
      });
    },
  },
  {
    method: "GET",
    path: "/api/v1/manufacturing/mrp/suggestions",
    handler: (context) => {
      if (requireUser(context) === null) return;
      sendJson(context.response, 200, { suggestions: suggestions(stockPositions()) });
    },
  },
];
