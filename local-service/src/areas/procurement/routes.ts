import { fieldsBody, readBody } from "../../http/body.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { RequestContext, RouteModule } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { allDocuments, createDraft, writeDraft } from "../documents/store.js";
import { changeStock, findWarehouse } from "../inventory/store.js";
import { receiveLot } from "../manufacturing/store.js";
import { findProduct } from "../products/store.js";
import { orderLinkRoutes } from "./orderLink.js";
import {
  addReceipt,
  allReceipts,
  findOrder,
  findReceipt,
  openOrders,
  orderLines,
  resetProcurement,
  type GoodsReceipt,
} from "./store.js";

type Body = Record<string, unknown>;

const idOf = (context: RequestContext) => Number(context.params.id);
// Supplier invoices made from a receipt have not been matched yet.
let uncheckedPurchases = new Set<number>();

function receiptRow(receipt: GoodsReceipt) {
  const order = receipt.purchaseOrderId === null ? undefined : findOrder(receipt.purchaseOrderId);
  return {
    id: receipt.id,
    dateReceived: receipt.dateReceived,
    purchaseOrderId: receipt.purchaseOrderId,
    purchaseOrderNumber: order?.documentNumber || null,
    lineCount: receipt.lines.length,
    status: receipt.status,
  };
}

function readReceipt(body: Body) {
  const errors: Record<string, string> = {};
  const order = findOrder(Number(body.purchaseOrderId));
  if (!order) errors.purchaseOrderId = "Choose a purchase order from the list.";
  const warehouseId = Number(body.warehouseId);
  if (!findWarehouse(warehouseId)) errors.warehouseId = "Choose a warehouse from the list.";
  const sent = Array.isArray(body.lines) ? (body.lines as Body[]) : [];
  if (sent.length === 0) errors.lines = "Receive at least one line.";
  const lines = sent.map((line, index) => {
    const quantityReceived = Number(line.quantityReceived);
    const purchaseOrderLineId = Number(line.purchaseOrderLineId);
    if (!Number.isFinite(quantityReceived) || quantityReceived <= 0)
      errors[`lines.${String(index)}.quantityReceived`] = "Enter a quantity above 0.";
    if (order && !order.lines.some((entry) => entry.purchaseOrderLineId === purchaseOrderLineId))
      errors[`lines.${String(index)}.purchaseOrderLineId`] = "The line is not on this purchase order.";
    const lot = typeof line.lotId === "string" ? line.lotId.trim() : null;
    return { purchaseOrderLineId, productId: Number(line.productId), quantityReceived, lotId: lot || null };
  });
  const date = typeof body.dateReceived === "string" && body.dateReceived !== "" ? body.dateReceived : null;
  return { errors, fields: { purchaseOrderId: order?.id ?? null, warehouseId, dateReceived: date, lines } };
}

/** Purchase orders to receive against, goods receipts, and the supplier invoices held by the match. */
export const procurement: RouteModule = {
  name: "procurement",
  reset: () => {
    resetProcurement();
    uncheckedPurchases = new Set();
  },
  routes: [
    ...orderLinkRoutes,
    {
      method: "GET",
      path: "/api/v1/procurement/goods-receipts",
      handler: (context) => {
        if (requireUser(context) === null) return;
        sendJson(context.response, 200, { goodsReceipts: allReceipts().map(receiptRow) });
      },
    },
    {
      method: "POST",
      path: "/api/v1/procurement/goods-receipts",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const { errors, fields } = readReceipt(await readBody(context.request, fieldsBody));
        if (Object.keys(errors).length > 0) {
          sendJson(context.response, 422, { errors });
          return;
        }
        const receipt = addReceipt(fields);
        for (const line of receipt.lines) {
          changeStock(receipt.warehouseId, line.productId, line.quantityReceived);
          if (line.lotId !== null)
            receiveLot(line.productId, receipt.warehouseId, line.lotId, line.quantityReceived);
        }
        sendJson(context.response, 201, { id: receipt.id });
      },
    },
    {
      method: "POST",
      path: "/api/v1/procurement/goods-receipts/:id/create-purchase",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const receipt = findReceipt(idOf(context));
        if (!receipt) {
          sendError(context.response, 404, "The goods receipt does not exist.");
          return;
        }
        const order = receipt.purchaseOrderId === null ? undefined : findOrder(receipt.purchaseOrderId);
        const today = new Date().toISOString().slice(0, 10);
        const purchase = writeDraft(createDraft("purchase", today), {
          documentNumber: null,
          accountId: null,
          currency: null,
          dateDocument: today,
          fields: { goodsReceiptId: receipt.id, purchaseOrderId: receipt.purchaseOrderId },
          // What was received, at the order's prices.
          lines: receipt.lines.map((line) => ({
            lineType: 1,
            productId: line.productId,
            description: findProduct(line.productId)?.name ?? "",
            quantity: String(line.quantityReceived),
            priceUnit: String(
              order?.lines.find((entry) => entry.purchaseOrderLineId === line.purchaseOrderLineId)
                ?.priceUnit ?? 0,
            ),
            taxCodeId: null,
            discount: "0",
            discountType: "percentage",
          })),
        });
        receipt.purchaseId = purchase.id;
        uncheckedPurchases.add(purchase.id);
        sendJson(context.response, 201, { id: purchase.id });
      },
    },
    {
      method: "GET",
      path: "/api/v1/procurement/purchase-orders",
      handler: (context) => {
        if (requireUser(context) === null) return;
        sendJson(context.response, 200, {
          purchaseOrders: openOrders().map(({ id, documentNumber, dateDocument }) => ({
            id,
            documentNumber,
            dateDocument,
          })),
        });
      },
    },
    {
      method: "GET",
      path: "/api/v1/procurement/purchase-orders/:id/lines",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const order = findOrder(idOf(context));
        if (!order) sendError(context.response, 404, "The purchase order does not exist.");
        else sendJson(context.response, 200, { lines: orderLines(order) });
      },
    },
    {
      method: "GET",
      path: "/api/v1/procurement/match-exceptions",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const held = allDocuments().filter(
          (document) => document.type === "purchase" && document.matchBlockReasons.length > 0,
        );
        sendJson(context.response, 200, {
          exceptions: held.map((document) => ({
            id: document.id,
            documentNumber: document.documentNumber,
            supplier: null,
            dateDocument: document.dateDocument,
            amountTotal: document.amountTotal,
            currency: document.currency,
            outcome: "blocked",
            checkedOn: document.dateDocument,
          })),
          unchecked: allDocuments().filter((document) => uncheckedPurchases.has(document.id)).length,
        });
      },
    },
  ],
};
