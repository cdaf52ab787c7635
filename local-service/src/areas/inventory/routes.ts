import { fieldsBody, readBody } from "../../http/body.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { RequestContext, RouteModule } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { findProduct } from "../products/store.js";
import {
  addTransfer,
  allCounts,
  allTransfers,
  allWarehouses,
  changeStock,
  deleteWarehouse,
  findCount,
  findTransfer,
  findWarehouse,
  postCount,
  resetInventory,
  saveWarehouse,
  startCount,
  stockIn,
  type StockTransfer,
} from "./store.js";

type Body = Record<string, unknown>;

const bodyOf = (context: RequestContext): Promise<Body> => readBody(context.request, fieldsBody);
const idOf = (context: RequestContext) => Number(context.params.id);
const textOrNull = (value: unknown) => {
  if (value === null || value === undefined) return null;
  const text = String(value).trim();
  return text === "" ? null : text;
};
const warehouseName = (id: number) => {
  const warehouse = findWarehouse(id);
  return warehouse ? warehouse.name || warehouse.code || String(warehouse.id) : null;
};

function readWarehouse(body: Body) {
  const errors: Record<string, string> = {};
  const code = textOrNull(body.code) ?? "";
  const name = textOrNull(body.name) ?? "";
  if (code === "" && name === "") errors.name = "Enter the warehouse's name or code.";
  return {
    errors,
    fields: { code, name, isDefault: body.isDefault === true, isActive: body.isActive !== false },
  };
}

function readTransfer(body: Body) {
  const errors: Record<string, string> = {};
  const fromWarehouseId = Number(body.fromWarehouseId);
  const toWarehouseId = Number(body.toWarehouseId);
  if (!findWarehouse(fromWarehouseId)) errors.fromWarehouseId = "Choose a warehouse from the list.";
  if (!findWarehouse(toWarehouseId)) errors.toWarehouseId = "Choose a warehouse from the list.";
  else if (fromWarehouseId === toWarehouseId) errors.toWarehouseId = "Source and destination must differ.";
  const sent = Array.isArray(body.lines) ? (body.lines as Body[]) : [];
  if (sent.length === 0) errors.lines = "Add at least one product.";
  const lines = sent.map((line, index) => {
    const productId = Number(line.productId);
    const quantity = Number(line.quantity);
    if (!findProduct(productId))
      errors[`lines.${String(index)}.productId`] = "Choose a product from the list.";
    if (!Number.isFinite(quantity) || quantity < 0)
      errors[`lines.${String(index)}.quantity`] = "Enter a quantity from 0.";
    return { productId, quantity };
  });
  return {
    errors,
    fields: {
      fromWarehouseId,
      toWarehouseId,
      dateTransfer: textOrNull(body.dateTransfer),
      note: textOrNull(body.note),
      lines,
    },
  };
}

function transferRow(transfer: StockTransfer) {
  return {
    id: transfer.id,
    dateTransfer: transfer.dateTransfer,
    fromWarehouse: warehouseName(transfer.fromWarehouseId),
    toWarehouse: warehouseName(transfer.toWarehouseId),
    lineCount: transfer.lines.length,
    status: transfer.status,
  };
}

/** Moves a transfer one step on, or answers 409 when it is not in the state the step starts from. */
function stepTransfer(context: RequestContext, from: StockTransfer["status"], to: StockTransfer["status"]) {
  const transfer = findTransfer(idOf(context));
  if (!transfer) {
    sendError(context.response, 404, "The transfer does not exist.");
    return;
  }
  if (transfer.status !== from) {
    sendError(context.response, 409, `The transfer is ${transfer.status.replace("_", " ")}.`);
    return;
  }
  for (const line of transfer.lines)
    if (to === "in_transit") changeStock(transfer.fromWarehouseId, line.productId, -line.quantity);
    else changeStock(transfer.toWarehouseId, line.productId, line.quantity);
  transfer.status = to;
  sendJson(context.response, 200, transferRow(transfer));
}

function countOr404(context: RequestContext) {
  const count = findCount(idOf(context));
  if (!count) sendError(context.response, 404, "The stock count does not exist.");
  return count;
}

/** Warehouses, stock per location, transfers between warehouses and stock counts. */
export const inventory: RouteModule = {
  name: "inventory",
  reset: resetInventory,
  routes: [
    {
      method: "GET",
      path: "/api/v1/inventory/warehouses",
      handler: (context) => {
        if (requireUser(context) === null) return;
        sendJson(context.response, 200, { warehouses: allWarehouses() });
      },
    },
    {
      method: "POST",
      path: "/api/v1/inventory/warehouses",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const { errors, fields } = readWarehouse(await bodyOf(context));
        if (Object.keys(errors).length > 0) sendJson(context.response, 422, { errors });
        else sendJson(context.response, 201, { id: saveWarehouse(fields).id });
      },
    },
    {
      method: "PUT",
      path: "/api/v1/inventory/warehouses/:id",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        if (!findWarehouse(idOf(context))) {
          sendError(context.response, 404, "The warehouse does not exist.");
          return;
        }
        const { errors, fields } = readWarehouse(await bodyOf(context));
        if (Object.keys(errors).length > 0) sendJson(context.response, 422, { errors });
        else sendJson(context.response, 200, { id: saveWarehouse(fields, idOf(context)).id });
      },
    },
    {
      method: "DELETE",
      path: "/api/v1/inventory/warehouses/:id",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const outcome = deleteWarehouse(idOf(context));
        if (outcome === "missing") sendError(context.response, 404, "The warehouse does not exist.");
        else if (outcome === "default")
          sendError(context.response, 409, "The default warehouse cannot be deleted.");
        else sendJson(context.response, 200, { deleted: true });
      },
    },
    {
      method: "GET",
      path: "/api/v1/inventory/products/:id/stock",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const product = findProduct(idOf(context));
        if (!product) {
          sendError(context.response, 404, "The product does not exist.");
          return;
        }
        const levels = product.isStockItem
          ? allWarehouses()
              .map((warehouse) => ({
                warehouseId: warehouse.id,
                quantity: stockIn(warehouse.id, product.id),
              }))
              .filter((level) => level.quantity !== 0)
              .map((level) => ({
                ...level,
                locationId: null,
                reservedQuantity: 0,
                availableQuantity: level.quantity,
              }))
          : [];
        const onHand = product.isStockItem ? (product.stockQuantity ?? 0) : 0;
        sendJson(context.response, 200, { onHand, available: onHand, levels });
      },
    },
    {
      method: "GET",
      path: "/api/v1/inventory/transfers",
      handler: (context) => {
        if (requireUser(context) === null) return;
        sendJson(context.response, 200, { transfers: allTransfers().map(transferRow) });
      },
    },
    {
      method: "POST",
      path: "/api/v1/inventory/transfers",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const { errors, fields } = readTransfer(await bodyOf(context));
        if (Object.keys(errors).length > 0) sendJson(context.response, 422, { errors });
        else sendJson(context.response, 201, { id: addTransfer(fields).id });
      },
    },
    {
      method: "POST",
      path: "/api/v1/inventory/transfers/:id/send",
      handler: (context) => {
        if (requireUser(context) === null) return;
        stepTransfer(context, "draft", "in_transit");
      },
    },
    {
      method: "POST",
      path: "/api/v1/inventory/transfers/:id/receive",
      handler: (context) => {
        if (requireUser(context) === null) return;
        stepTransfer(context, "in_transit", "received");
      },
    },
    {
      method: "GET",
      path: "/api/v1/inventory/counts",
      handler: (context) => {
        if (requireUser(context) === null) return;
        sendJson(context.response, 200, {
          counts: allCounts().map((count) => ({
            id: count.id,
            dateCount: count.dateCount,
            warehouseName: warehouseName(count.warehouseId),
            countedLineCount: count.lines.filter((line) => line.countedQuantity !== null).length,
            lineCount: count.lines.length,
            status: count.status,
          })),
        });
      },
    },
    {
      method: "POST",
      path: "/api/v1/inventory/counts",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const warehouseId = Number((await bodyOf(context)).warehouseId);
        if (!findWarehouse(warehouseId)) {
          sendJson(context.response, 422, { errors: { warehouseId: "Choose a warehouse from the list." } });
          return;
        }
        sendJson(context.response, 201, { id: startCount(warehouseId).id });
      },
    },
    {
      method: "GET",
      path: "/api/v1/inventory/counts/:id",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const count = countOr404(context);
        if (!count) return;
        sendJson(context.response, 200, {
          id: count.id,
          status: count.status,
          dateCount: count.dateCount,
          warehouseName: warehouseName(count.warehouseId),
          lines: count.lines,
        });
      },
    },
    {
      method: "PUT",
      path: "/api/v1/inventory/counts/:id/lines",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const count = countOr404(context);
        if (!count) return;
        if (count.status !== "open") {
          sendError(context.response, 409, "The count is finished.");
          return;
        }
        const sent = (await bodyOf(context)).lines;
        const entries = Array.isArray(sent) ? (sent as Body[]) : [];
        const errors: Record<string, string> = {};
        entries.forEach((entry, index) => {
          const quantity = entry.countedQuantity;
          if (typeof quantity !== "number" || !Number.isFinite(quantity) || quantity < 0)
            errors[`lines.${String(index)}.countedQuantity`] = "Enter a quantity from 0.";
          else if (!count.lines.some((line) => line.id === Number(entry.id)))
            errors[`lines.${String(index)}.id`] = "The line is not on this count.";
        });
        if (Object.keys(errors).length > 0) {
          sendJson(context.response, 422, { errors });
          return;
        }
        for (const entry of entries) {
          const line = count.lines.find((candidate) => candidate.id === Number(entry.id));
          if (line) line.countedQuantity = entry.countedQuantity as number;
        }
        sendJson(context.response, 200, { saved: entries.length });
      },
    },
    {
      method: "POST",
      path: "/api/v1/inventory/counts/:id/post",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const count = countOr404(context);
        if (!count) return;
        if (count.status !== "open") {
          sendError(context.response, 409, "The count is finished.");
          return;
        }
        postCount(count);
        sendJson(context.response, 200, { status: count.status });
      },
    },
  ],
};
