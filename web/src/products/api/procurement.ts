import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { readApiError } from "../../foundation/api/apiError";
import { getJson, sendJson, useInvalidatingMutation } from "../../foundation/api/json";

const id = z.union([z.string(), z.number()]);
const text = z
  .string()
  .nullish()
  .transform((value) => value ?? null);
const number = z
  .union([z.number(), z.string()])
  .nullish()
  .transform((value) => {
    const parsed = Number(value ?? 0);
    return Number.isFinite(parsed) ? parsed : 0;
  });

const receiptRowSchema = z.object({
  id,
  dateReceived: text,
  purchaseOrderId: id.nullish(),
  purchaseOrderNumber: text,
  lineCount: number,
  status: z.string().catch(""),
});
export type ReceiptRow = z.infer<typeof receiptRowSchema>;

const purchaseOrderSchema = z.object({ id, documentNumber: text, dateDocument: text });
export type PurchaseOrderOption = z.infer<typeof purchaseOrderSchema>;

const orderLineSchema = z.object({
  purchaseOrderLineId: id,
  productId: id,
  productName: text,
  orderedQuantity: number,
  receivedQuantity: number,
  remainingQuantity: number,
});
export type OrderLine = z.infer<typeof orderLineSchema>;

const exceptionSchema = z.object({
  id,
  documentNumber: text,
  supplier: text,
  dateDocument: text,
  amountTotal: number,
  currency: text,
  outcome: text,
  checkedOn: text,
});
export type MatchException = z.infer<typeof exceptionSchema>;

export type ReceiptBody = {
  purchaseOrderId: string;
  warehouseId: string;
  dateReceived: string | null;
  lines: {
    purchaseOrderLineId: string | number;
    productId: string | number;
    quantityReceived: number;
    lotId: string | null;
  }[];
};

export const procurementKeys = {
  receipts: ["goods-receipts"] as const,
  orders: ["procurement-pos"] as const,
  orderLines: (orderId: string) => ["po-lines", orderId] as const,
  exceptions: ["match-exceptions"] as const,
};

const base = "/api/v1/procurement";

export const receiptsQuery = () =>
  queryOptions({
    queryKey: procurementKeys.receipts,
    queryFn: async () =>
      (await getJson(`${base}/goods-receipts`, z.object({ goodsReceipts: z.array(receiptRowSchema) })))
        .goodsReceipts,
  });

export const purchaseOrdersQuery = () =>
  queryOptions({
    queryKey: procurementKeys.orders,
    queryFn: async () =>
      (await getJson(`${base}/purchase-orders`, z.object({ purchaseOrders: z.array(purchaseOrderSchema) })))
        .purchaseOrders,
  });

export const orderLinesQuery = (orderId: string) =>
  queryOptions({
    queryKey: procurementKeys.orderLines(orderId),
    queryFn: async () =>
      (
        await getJson(
          `${base}/purchase-orders/${encodeURIComponent(orderId)}/lines`,
          z.object({ lines: z.array(orderLineSchema) }),
        )
      ).lines,
  });

export const matchExceptionsQuery = () =>
  queryOptions({
    queryKey: procurementKeys.exceptions,
    queryFn: () =>
      getJson(
        `${base}/match-exceptions`,
        z.object({ exceptions: z.array(exceptionSchema).catch([]), unchecked: number }),
      ),
  });

export function useCreateReceipt() {
  return useInvalidatingMutation({
    mutationFn: async (body: ReceiptBody) => {
      const response = await sendJson("POST", `${base}/goods-receipts`, body);
      if (!response.ok) throw await readApiError(response);
      const answer = z.object({ id }).safeParse(await response.json().catch(() => undefined));
      if (!answer.success) throw new Error("The service did not say what it created.");
      return String(answer.data.id);
    },
    invalidates: (_id, body) => [
      procurementKeys.receipts,
      procurementKeys.orders,
      procurementKeys.orderLines(body.purchaseOrderId),
      ["inventory-product-stock"],
    ],
  });
}
