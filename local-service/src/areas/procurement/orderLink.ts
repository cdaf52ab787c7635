import { z } from "zod";
import { readBody } from "../../http/body.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { RequestContext, Route } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { findAccount } from "../accounts/store.js";
import type { StoredDocument, StoredLine } from "../documents/store.js";
import { allDocuments, documentById } from "../documents/store.js";
import { allOrders } from "./store.js";

const isIssued = (document: StoredDocument) => document.status >= 2 && document.status !== 99;
const number = (value: unknown) => {
  const parsed = Number(value ?? 0);
  return Number.isFinite(parsed) ? parsed : 0;
};
const text = (value: unknown) =>
  value === null || value === undefined ? null : String(value as string | number);

/** The invoice's product lines, each given a lasting id the first time it is read. */
function productLines(invoice: StoredDocument): StoredLine[] {
  invoice.lines.forEach((line, index) => {
    if (line.id === undefined || line.id === null || line.id === "") line.id = `${invoice.id}-${index + 1}`;
  });
  return invoice.lines.filter((line) => line.lineType === 1);
}

function invoiceOr404(context: RequestContext): StoredDocument | undefined {
  const invoice = documentById(Number(context.params.invoiceId));
  if (invoice === undefined || invoice.type !== "purchase") {
    sendError(context.response, 404, "The supplier invoice does not exist.");
    return undefined;
  }
  return invoice;
}

/** The issued purchase orders of the invoice's supplier. */
function linkableOrders(invoice: StoredDocument): StoredDocument[] {
  return allDocuments().filter(
    (document) =>
      document.type === "purchaseOrder" && isIssued(document) && document.accountId === invoice.accountId,
  );
}

function orderOf(invoice: StoredDocument, id: number): StoredDocument | undefined {
  return linkableOrders(invoice).find((order) => order.id === id);
}

/** Quantity of an order line already billed by other supplier invoices. */
function invoicedElsewhere(invoice: StoredDocument, orderId: number, orderLineId: string): number {
  return allDocuments()
    .filter(
      (document) => document.type === "purchase" && document.id !== invoice.id && document.status !== 99,
    )
    .flatMap((document) => document.lines)
    .filter((line) => line.purchaseOrderId === orderId && text(line.purchaseOrderLineId) === orderLineId)
    .reduce((sum, line) => sum + number(line.quantity), 0);
}

function proposal(invoice: StoredDocument, order: StoredDocument) {
  const orderLines = productLines(order);
  return {
    invoiceLines: productLines(invoice).map((line) => {
      const base = {
        id: text(line.id),
        description: line.description,
        quantity: line.quantity,
        unitPrice: line.priceUnit,
      };
      if (line.purchaseOrderId === order.id && text(line.purchaseOrderLineId) !== null)
        return {
          ...base,
          purchaseOrderLineId: text(line.purchaseOrderLineId),
          basis: "existing",
          ambiguous: false,
        };
      if (line.purchaseOrderId !== undefined && line.purchaseOrderId !== null)
        return {
          ...base,
          purchaseOrderLineId: text(line.purchaseOrderLineId),
          basis: "other_order",
          ambiguous: false,
        };
      const same = orderLines.filter(
        (entry) => line.productId !== undefined && entry.productId === line.productId,
      );
      const [first] = same;
      if (first !== undefined)
        return {
          ...base,
          purchaseOrderLineId: text(first.id),
          basis: "product",
          ambiguous: same.length > 1,
        };
      return { ...base, purchaseOrderLineId: null, basis: "none", ambiguous: false };
    }),
    orderLines: orderLines.map((line) => ({
      id: text(line.id),
      description: line.description,
      quantity: line.quantity,
      unitPrice: line.priceUnit,
      invoicedElsewhere: invoicedElsewhere(invoice, order.id, text(line.id) ?? ""),
    })),
  };
}

/** The order the goods receipts are recorded against: the one of the same number. */
function receivingOrder(order: StoredDocument | undefined) {
  return order === undefined || order.documentNumber === ""
    ? undefined
    : allOrders().find((entry) => entry.documentNumber === order.documentNumber);
}

/** The three-way match of each order-linked line: ordered, received and invoiced. */
function match(invoice: StoredDocument) {
  const linked = productLines(invoice).filter(
    (line) => line.purchaseOrderId !== undefined && line.purchaseOrderId !== null,
  );
  if (linked.length === 0) return { matchable: false, reason: null };
  const lines = linked.map((line) => {
    const order = documentById(number(line.purchaseOrderId));
    const orderLine = order?.lines.find((entry) => text(entry.id) === text(line.purchaseOrderLineId));
    // What arrived is what the goods receipts recorded against the order line.
    const received =
      receivingOrder(order)?.lines.find(
        (entry) => String(entry.purchaseOrderLineId) === text(line.purchaseOrderLineId),
      )?.receivedQuantity ?? 0;
    const reasons: string[] = [];
    let outcome = "matched";
    const quantity = number(line.quantity);
    const orderedPrice = number(orderLine?.priceUnit);
    const price = number(line.priceUnit);
    if (orderLine === undefined) {
      reasons.push("The order line no longer exists.");
      outcome = "blocked";
    } else {
      if (quantity > number(orderLine.quantity)) {
        reasons.push(`Invoiced ${quantity}, ordered ${number(orderLine.quantity)}.`);
        outcome = "blocked";
      }
      if (quantity > received) {
        reasons.push(`Invoiced ${quantity}, received ${received}.`);
        outcome = "blocked";
      }
      if (price !== orderedPrice) {
        const off = orderedPrice === 0 ? 100 : (Math.abs(price - orderedPrice) / orderedPrice) * 100;
        reasons.push(`Invoiced at ${price.toFixed(2)}, ordered at ${orderedPrice.toFixed(2)}.`);
        if (off > 5) outcome = "blocked";
        else if (outcome === "matched") outcome = "review";
      }
    }
    return { reference: text(line.id), description: line.description, outcome, reasons };
  });
  const worst = lines.some((line) => line.outcome === "blocked")
    ? "blocked"
    : lines.some((line) => line.outcome === "review")
      ? "review"
      : "matched";
  invoice.matchBlockReasons = worst === "blocked" ? lines.flatMap((line) => line.reasons) : [];
  return {
    matchable: true,
    outcome: worst,
    problemCount: lines.filter((line) => line.outcome !== "matched").length,
    lineCount: lines.length,
    lines,
  };
}

const confirmSchema = z.object({
  purchaseOrderId: z.coerce.number({ message: "Choose a purchase order." }),
  pairs: z.array(
    z.object({
      invoiceLineId: z.coerce.string(),
      purchaseOrderLineId: z.coerce.string().nullable(),
    }),
  ),
});

const base = "/api/v1/procurement/purchase-invoices/:invoiceId";

/** Linking a supplier invoice to purchase orders line by line, and its three-way match. */
export const orderLinkRoutes: Route[] = [
  {
    method: "GET",
    path: `${base}/order-link`,
    handler: (context) => {
      if (requireUser(context) === null) return;
      const invoice = invoiceOr404(context);
      if (invoice === undefined) return;
      const search = (context.url.searchParams.get("search") ?? "").trim().toLowerCase();
      const orders = linkableOrders(invoice)
        .filter((order) => search === "" || order.documentNumber.toLowerCase().includes(search))
        .map((order) => ({
          id: order.id,
          documentNumber: order.documentNumber,
          supplier: findAccount(order.accountId)?.companyName ?? null,
          dateDocument: order.dateDocument,
          amountTotal: order.amountTotal,
          currency: order.currency,
        }));
      const linkedIds = [
        ...new Set(
          invoice.lines.map((line) => line.purchaseOrderId).filter((id) => id !== undefined && id !== null),
        ),
      ];
      const linked = linkedIds.flatMap((id) => {
        const order = documentById(number(id));
        return order ? [{ id: order.id, documentNumber: order.documentNumber }] : [];
      });
      sendJson(context.response, 200, { orders, linked });
    },
  },
  {
    method: "GET",
    path: `${base}/order-link/:orderId`,
    handler: (context) => {
      if (requireUser(context) === null) return;
      const invoice = invoiceOr404(context);
      if (invoice === undefined) return;
      const order = orderOf(invoice, Number(context.params.orderId));
      if (order === undefined) {
        sendError(context.response, 404, "This purchase order cannot be linked to the invoice.");
        return;
      }
      sendJson(context.response, 200, proposal(invoice, order));
    },
  },
  {
    method: "POST",
    path: `${base}/order-link`,
    handler: async (context) => {
      if (requireUser(context) === null) return;
      const invoice = invoiceOr404(context);
      if (invoice === undefined) return;
      const body = await readBody(context.request, confirmSchema, { status: 422 });
      const order = orderOf(invoice, body.purchaseOrderId);
      if (order === undefined) {
        sendError(context.response, 422, "This purchase order cannot be linked to the invoice.");
        return;
      }
      const lines = new Map(productLines(invoice).map((line) => [text(line.id), line]));
      const orderLineIds = new Set(productLines(order).map((line) => text(line.id)));
      const chosen = body.pairs.flatMap((pair) =>
        pair.purchaseOrderLineId === null ? [] : [pair.purchaseOrderLineId],
      );
      if (new Set(chosen).size !== chosen.length) {
        sendError(context.response, 422, "Each order line can be billed by one line of this invoice.");
        return;
      }
      for (const pair of body.pairs) {
        const line = lines.get(pair.invoiceLineId);
        if (line === undefined || (line.purchaseOrderId != null && line.purchaseOrderId !== order.id)) {
          sendError(
            context.response,
            422,
            "A line of the pairing is not on this invoice or bills another order.",
          );
          return;
        }
        if (pair.purchaseOrderLineId !== null && !orderLineIds.has(pair.purchaseOrderLineId)) {
          sendError(context.response, 422, "A line of the pairing is not on this purchase order.");
          return;
        }
      }
      for (const pair of body.pairs) {
        const line = lines.get(pair.invoiceLineId);
        if (line === undefined) continue;
        if (pair.purchaseOrderLineId === null) {
          delete line.purchaseOrderId;
          delete line.purchaseOrderLineId;
        } else {
          line.purchaseOrderId = order.id;
          line.purchaseOrderLineId = pair.purchaseOrderLineId;
        }
      }
      sendJson(context.response, 200, { success: true });
    },
  },
  {
    method: "GET",
    path: `${base}/match`,
    handler: (context) => {
      if (requireUser(context) === null) return;
      const invoice = invoiceOr404(context);
      if (invoice !== undefined) sendJson(context.response, 200, match(invoice));
    },
  },
];
