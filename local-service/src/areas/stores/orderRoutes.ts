import { z } from "zod";
import { readBody } from "../../http/body.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { Route, RequestContext } from "../../http/types.js";
import { signedIn, storeOf } from "./shared.js";
import { formOptions, type StoredOrder } from "./seed.js";

/** The sort keys the list accepts, with how each reads an order. */
const sortKeys: Record<string, (order: StoredOrder) => string | number> = {
  "o.orderNumber": (order) => order.orderNumber ?? "",
  "o.accountName": (order) => String(order.fields.accountName ?? "").toLowerCase(),
  "o.total": (order) => Number(order.total),
  "o.createdOn": (order) => order.createdOn,
};

const editText = z
  .string()
  .nullish()
  .transform((value) => (value === null || value === undefined || value.trim() === "" ? null : value.trim()));

const editBody = z.object({
  accountName: editText,
  email: editText.refine(
    (value) => value === null || /^[^\s@]+@[^\s@]+\.[^\s@]+$/.test(value),
    "Enter a valid e-mail address.",
  ),
  phone: editText,
  dateDelivery: editText.refine(
    (value) => value === null || /^\d{4}-\d{2}-\d{2}$/.test(value),
    "Enter the delivery date as a date.",
  ),
  note: editText,
  billingStreet: editText,
  billingCity: editText,
  billingState: editText,
  billingPostalCode: editText,
  billingCountryCode: editText,
  isShippingSameAsBilling: z
    .boolean()
    .nullish()
    .transform((value) => value ?? true),
  shippingStreet: editText,
  shippingCity: editText,
  shippingState: editText,
  shippingPostalCode: editText,
  shippingCountryCode: editText,
});

const orderRecord = (order: StoredOrder) => ({
  id: order.id,
  orderNumber: order.orderNumber,
  ...order.fields,
  createdOn: order.createdOn,
  discountAmount: order.discountAmount,
  taxAmount: order.taxAmount,
  total: order.total,
  lines: order.lines,
});

function orderOf(context: RequestContext) {
  const found = storeOf(context, context.response, "storeId");
  if (!found) return null;
  const order = found.book.orders.find(
    (entry) => entry.storeId === found.store.id && entry.id === context.params.orderId,
  );
  if (!order) {
    sendError(context.response, 404, "Order not found.");
    return null;
  }
  return { ...found, order };
}

const storeName = (fields: Record<string, unknown>) =>
  typeof fields.siteName === "string" && fields.siteName !== "" ? fields.siteName : null;

export const orderRoutes: Route[] = [
  {
    method: "GET",
    path: "/api/v1/stores/:storeId/orders",
    handler: signedIn((context) => {
      const found = storeOf(context, context.response, "storeId");
      if (!found) return;
      const query = context.url.searchParams;
      const perPage = Math.min(100, Math.max(1, Number(query.get("perPage")) || 25));
      const search = (query.get("search") ?? "").trim().toLowerCase();
      const sortBy = sortKeys[query.get("sort") ?? "o.createdOn"] ?? sortKeys["o.createdOn"];
      const direction = query.get("order") === "ASC" ? 1 : -1;
      const rows = found.book.orders
        .filter((order) => order.storeId === found.store.id)
        .filter(
          (order) =>
            search === "" ||
            [
              order.orderNumber,
              order.fields.accountName,
              order.fields.email,
              order.fields.accountContactLastName,
            ].some((value) => typeof value === "string" && value.toLowerCase().includes(search)),
        )
        .sort((a, b) => {
          const left = sortBy?.(a) ?? "";
          const right = sortBy?.(b) ?? "";
          return (left < right ? -1 : left > right ? 1 : a.id.localeCompare(b.id)) * direction;
        });
      const pageCount = Math.max(1, Math.ceil(rows.length / perPage));
      const page = Math.min(pageCount, Math.max(1, Number(query.get("page")) || 1));
      sendJson(context.response, 200, {
        orders: rows.slice((page - 1) * perPage, page * perPage).map(orderRecord),
        storeName: storeName(found.store.fields),
        pagination: { page, pageCount, total: rows.length },
      });
    }),
  },
  {
    method: "GET",
    path: "/api/v1/stores/:storeId/orders/:orderId",
    handler: signedIn((context) => {
      const found = orderOf(context);
      if (found)
        sendJson(context.response, 200, {
          order: orderRecord(found.order),
          storeName: storeName(found.store.fields),
        });
    }),
  },
  {
    method: "PUT",
    path: "/api/v1/stores/:storeId/orders/:orderId",
    handler: signedIn(async (context) => {
      const found = orderOf(context);
      if (!found) return;
      const body = await readBody(context.request, editBody, { status: 422, answer: "fieldLists" });
      Object.assign(found.order.fields, body);
      sendJson(context.response, 200, { order: orderRecord(found.order) });
    }),
  },
  {
    method: "DELETE",
    path: "/api/v1/stores/:storeId/orders/:orderId",
    handler: signedIn((context) => {
      const found = orderOf(context);
      if (!found) return;
      found.book.orders = found.book.orders.filter((entry) => entry !== found.order);
      sendJson(context.response, 200, { success: true });
    }),
  },
  {
    method: "POST",
    path: "/api/v1/stores/:storeId/orders/:orderId/documents",
    handler: signedIn((context) => {
      const found = orderOf(context);
      if (!found) return;
      const keys = Array.isArray(found.store.fields.finalOrderDocument)
        ? found.store.fields.finalOrderDocument
        : [];
      const labels: Record<string, string> = formOptions.finalOrderDocumentOptions;
      const documentTypes = keys.map((key) => labels[String(key)] ?? String(key));
      sendJson(context.response, 200, { documentTypes });
    }),
  },
];
