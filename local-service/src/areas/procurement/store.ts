import { allDocuments } from "../documents/store.js";
import type { StoredDocument } from "../documents/store.js";
import { findProduct } from "../products/store.js";

export type PurchaseOrderLine = {
  purchaseOrderLineId: number;
  productId: number;
  orderedQuantity: number;
  receivedQuantity: number;
  priceUnit: number;
};

export type PurchaseOrder = {
  id: number;
  documentNumber: string;
  dateDocument: string | null;
  lines: PurchaseOrderLine[];
};

export type ReceiptLine = {
  purchaseOrderLineId: number;
  productId: number;
  quantityReceived: number;
  lotId: string | null;
};

export type GoodsReceipt = {
  id: number;
  purchaseOrderId: number | null;
  warehouseId: number;
  dateReceived: string | null;
  lines: ReceiptLine[];
  status: string;
  purchaseId: number | null;
};

function orderSeed(): PurchaseOrder[] {
  return [
    {
      id: 3001,
      documentNumber: "PO-3001",
      dateDocument: "2026-11-20",
      lines: [
        { purchaseOrderLineId: 1, productId: 1, orderedQuantity: 10, receivedQuantity: 0, priceUnit: 8.5 },
        { purchaseOrderLineId: 2, productId: 2, orderedQuantity: 4, receivedQuantity: 4, priceUnit: 95 },
      ],
    },
    {
      id: 3002,
      documentNumber: "PO-3002",
      dateDocument: null,
      lines: [
        { purchaseOrderLineId: 3, productId: 9, orderedQuantity: 50, receivedQuantity: 20, priceUnit: 3.1 },
      ],
    },
    { id: 3003, documentNumber: "", dateDocument: "2026-12-01", lines: [] },
  ];
}

function receiptSeed(): GoodsReceipt[] {
  return [
    {
      id: 1,
      purchaseOrderId: 3002,
      warehouseId: 1,
      dateReceived: "2026-11-28",
      lines: [{ purchaseOrderLineId: 3, productId: 9, quantityReceived: 20, lotId: null }],
      status: "received",
      purchaseId: null,
    },
    {
      id: 2,
      purchaseOrderId: null,
      warehouseId: 1,
      dateReceived: "2026-11-30",
      lines: [{ purchaseOrderLineId: 0, productId: 9, quantityReceived: 5, lotId: null }],
      status: "received",
      purchaseId: null,
    },
  ];
}

let orders = orderSeed();
let receipts = receiptSeed();
let nextReceiptId = 100;
/** The orders of purchase-order documents made in the app, by document id, with what was received. */
let madeOrders = new Map<number, PurchaseOrder>();

export function resetProcurement(): void {
  orders = orderSeed();
  receipts = receiptSeed();
  nextReceiptId = 100;
  madeOrders = new Map();
}

/** A document's product lines as order lines: numbered by the line's own id, else by its place. */
function documentOrderLines(
  document: StoredDocument,
  earlier: PurchaseOrder | undefined,
): PurchaseOrderLine[] {
  return document.lines.flatMap((line, index) => {
    const productId = Number(line.productId);
    if (line.lineType !== 1 || !Number.isInteger(productId) || productId <= 0) return [];
    const lineId = Number(line.id);
    const purchaseOrderLineId = Number.isInteger(lineId) && lineId > 0 ? lineId : index + 1;
    const before = earlier?.lines.find((entry) => entry.purchaseOrderLineId === purchaseOrderLineId);
    return [
      {
        purchaseOrderLineId,
        productId,
        orderedQuantity: Number(line.quantity) || 0,
        receivedQuantity: before?.receivedQuantity ?? 0,
        priceUnit: Number(line.priceUnit) || 0,
      },
    ];
  });
}

/**
 * The purchase orders made in the app, brought up to date with their documents. The demo orders
 * above stand for the seeded order documents of the same numbers, which are therefore left out.
 */
function ordersOfDocuments(): PurchaseOrder[] {
  const seeded = new Set(orders.map((order) => order.documentNumber).filter((number) => number !== ""));
  const current: PurchaseOrder[] = [];
  for (const document of allDocuments()) {
    if (document.type !== "purchaseOrder" || seeded.has(document.documentNumber)) continue;
    const earlier = madeOrders.get(document.id);
    const lines = documentOrderLines(document, earlier);
    if (lines.length === 0) continue;
    const order: PurchaseOrder = {
      id: document.id,
      documentNumber: document.documentNumber,
      dateDocument: document.dateDocument || null,
      lines,
    };
    madeOrders.set(document.id, order);
    current.push(order);
  }
  return current;
}

export const allOrders = (): PurchaseOrder[] => [...orders, ...ordersOfDocuments()];

/** Orders with something left to receive, and orders without lines (nothing to receive, but listed). */
export function openOrders(): PurchaseOrder[] {
  return allOrders().filter(
    (order) =>
      order.lines.length === 0 || order.lines.some((line) => line.receivedQuantity < line.orderedQuantity),
  );
}

export const findOrder = (id: number) => allOrders().find((order) => order.id === id);
export const allReceipts = () => receipts;
export const findReceipt = (id: number) => receipts.find((receipt) => receipt.id === id);

export function orderLines(order: PurchaseOrder) {
  return order.lines.map((line) => ({
    purchaseOrderLineId: line.purchaseOrderLineId,
    productId: line.productId,
    productName: findProduct(line.productId)?.name ?? null,
    orderedQuantity: line.orderedQuantity,
    receivedQuantity: line.receivedQuantity,
    remainingQuantity: Math.max(0, line.orderedQuantity - line.receivedQuantity),
  }));
}

export function addReceipt(fields: Omit<GoodsReceipt, "id" | "status" | "purchaseId">): GoodsReceipt {
  const order = fields.purchaseOrderId === null ? undefined : findOrder(fields.purchaseOrderId);
  for (const line of fields.lines) {
    const ordered = order?.lines.find((entry) => entry.purchaseOrderLineId === line.purchaseOrderLineId);
    if (ordered) ordered.receivedQuantity += line.quantityReceived;
  }
  const receipt: GoodsReceipt = { ...fields, id: ++nextReceiptId, status: "received", purchaseId: null };
  receipts.push(receipt);
  return receipt;
}
