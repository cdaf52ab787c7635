import { keepPreviousData, queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { readApiError } from "../../../foundation/api/apiError";
import { getJson, sendJson, useInvalidatingMutation, writeJson } from "../../../foundation/api/json";
import type { OrderSortKey, SortDirection } from "../model/orders";

const text = z
  .union([z.string(), z.number()])
  .nullish()
  .transform((value) => (value === null || value === undefined ? null : String(value)));

export const orderLineSchema = z.object({
  id: z.union([z.number(), z.string()]).transform(String),
  name: text,
  productNumber: text,
  quantity: text,
  salePrice: text,
  subTotal: text,
  total: text,
});

export const storeOrderSchema = z.object({
  id: z.union([z.number(), z.string()]).transform(String),
  orderNumber: text,
  accountName: text,
  accountContactFirstName: text,
  accountContactLastName: text,
  email: text,
  phone: text,
  note: text,
  billingStreet: text,
  billingCity: text,
  billingState: text,
  billingPostalCode: text,
  billingCountryCode: text,
  isShippingSameAsBilling: z
    .boolean()
    .nullish()
    .transform((value) => value ?? true),
  shippingStreet: text,
  shippingCity: text,
  shippingState: text,
  shippingPostalCode: text,
  shippingCountryCode: text,
  dateDelivery: text,
  createdOn: text,
  discountAmount: text,
  taxAmount: text,
  total: text,
  lines: z.array(orderLineSchema).catch([]),
});
export type StoreOrder = z.infer<typeof storeOrderSchema>;

const listSchema = z.object({
  orders: z.array(storeOrderSchema),
  storeName: text,
  pagination: z.object({ pageCount: z.number(), total: z.number() }),
});
const oneSchema = z.object({ order: storeOrderSchema.nullish(), storeName: text });

export type OrderListParams = {
  page: number;
  search: string;
  sort: OrderSortKey | null;
  order: SortDirection;
};

export const orderKeys = {
  lists: (storeId: string) => ["store-orders", storeId] as const,
  list: (storeId: string, params: OrderListParams) => ["store-orders", storeId, params] as const,
  detail: (storeId: string, orderId: string) => ["store-order", storeId, orderId] as const,
};

const ordersPath = (storeId: string) => `/api/v1/stores/${encodeURIComponent(storeId)}/orders`;

export const storeOrdersQuery = (storeId: string, params: OrderListParams) =>
  queryOptions({
    queryKey: orderKeys.list(storeId, params),
    queryFn: () => {
      const query = new URLSearchParams({ page: String(params.page), perPage: "25", order: params.order });
      if (params.search !== "") query.set("search", params.search);
      if (params.sort !== null) query.set("sort", params.sort);
      return getJson(`${ordersPath(storeId)}?${query.toString()}`, listSchema);
    },
    placeholderData: keepPreviousData,
  });

export const storeOrderQuery = (storeId: string, orderId: string) =>
  queryOptions({
    queryKey: orderKeys.detail(storeId, orderId),
    queryFn: () => getJson(`${ordersPath(storeId)}/${encodeURIComponent(orderId)}`, oneSchema),
  });

export function useDeleteStoreOrder(storeId: string) {
  return useInvalidatingMutation({
    mutationFn: async (orderId: string) => {
      const response = await sendJson("DELETE", `${ordersPath(storeId)}/${encodeURIComponent(orderId)}`);
      if (!response.ok) throw await readApiError(response);
    },
    invalidates: () => [orderKeys.lists(storeId)],
  });
}

export function useSaveStoreOrder(storeId: string, orderId: string) {
  return useInvalidatingMutation({
    mutationFn: async (body: Record<string, unknown>) => {
      const response = await sendJson("PUT", `${ordersPath(storeId)}/${encodeURIComponent(orderId)}`, body);
      if (!response.ok) throw await readApiError(response);
    },
    invalidates: () => [orderKeys.detail(storeId, orderId), orderKeys.lists(storeId)],
  });
}

export function useCreateOrderDocuments(storeId: string, orderId: string) {
  return useInvalidatingMutation({
    mutationFn: async () =>
      (
        await writeJson(
          "POST",
          `${ordersPath(storeId)}/${encodeURIComponent(orderId)}/documents`,
          undefined,
          z.object({ documentTypes: z.array(z.string()).catch([]) }),
        )
      ).documentTypes,
    invalidates: () => [orderKeys.detail(storeId, orderId)],
  });
}
