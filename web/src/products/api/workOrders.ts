import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { getJson, sendJson, useInvalidatingMutation } from "../../foundation/api/json";
import { expectOk } from "./manufacturing";

const id = z.union([z.string(), z.number()]);
const idOrNull = id.nullish().transform((value) => value ?? null);
const number = z.coerce.number().catch(0);
const status = z.string().catch("planned");

const workOrderRowSchema = z.object({
  id,
  productId: idOrNull,
  plannedQuantity: number,
  producedQuantity: number,
  status,
});
export type WorkOrderRow = z.infer<typeof workOrderRowSchema>;

const componentSchema = z.object({
  id,
  componentProductId: idOrNull,
  requiredQuantity: number,
  consumedQuantity: number,
  lotId: z
    .string()
    .nullish()
    .transform((value) => value ?? null),
});
export type WorkOrderComponent = z.infer<typeof componentSchema>;

const operationSchema = z.object({
  id,
  sequence: number,
  name: z.string().catch(""),
  plannedHours: number,
  actualHours: number,
});
export type WorkOrderOperation = z.infer<typeof operationSchema>;

const workOrderSchema = z.object({
  status,
  plannedQuantity: number,
  producedQuantity: number,
  warehouseId: idOrNull,
  components: z.array(componentSchema).catch([]),
  operations: z.array(operationSchema).catch([]),
});
export type WorkOrder = z.infer<typeof workOrderSchema>;

const costSchema = z.object({
  materialTotal: number,
  labourTotal: number,
  overheadTotal: number,
  totalCost: number,
  relievedWipAmount: number,
  residual: number,
});
export type WorkOrderCost = z.infer<typeof costSchema>;

const lotSchema = z.object({ lotId: z.coerce.string(), quantity: number });
export type ProductLot = z.infer<typeof lotSchema>;

const suggestionSchema = z.object({
  productId: idOrNull,
  productName: z
    .string()
    .nullish()
    .transform((value) => value ?? null),
  action: z.string().catch("buy"),
  quantity: number,
  because: z
    .object({ demand: number, onHand: number, reserved: number, onOrder: number, minimum: number })
    .catch({ demand: 0, onHand: 0, reserved: 0, onOrder: 0, minimum: 0 }),
});
export type Suggestion = z.infer<typeof suggestionSchema>;

export type WorkOrderBody = {
  bomId: string | number;
  productId: string | number | null;
  plannedQuantity: number;
  warehouseId: string | number | null;
  wipLedgerAccountId: string | number | null;
  varianceLedgerAccountId: string | number | null;
};

export type WorkOrderStep = "release" | "consume" | "complete" | "close";

export const workOrderKeys = {
  list: ["mfg-work-orders"] as const,
  detail: (orderId: string) => ["mfg-work-order", orderId] as const,
  cost: (orderId: string) => ["mfg-work-order-cost", orderId] as const,
  lots: (productId: string, warehouseId: string | null) =>
    ["mfg-product-lots", productId, warehouseId] as const,
  productNames: ["mfg-product-names"] as const,
  suggestions: ["mrp-suggestions"] as const,
};

const base = "/api/v1/manufacturing";
const orderPath = (orderId: string | number) => `${base}/work-orders/${encodeURIComponent(String(orderId))}`;

export const workOrdersQuery = () =>
  queryOptions({
    queryKey: workOrderKeys.list,
    queryFn: async () =>
      (await getJson(`${base}/work-orders`, z.object({ workOrders: z.array(workOrderRowSchema) })))
        .workOrders,
  });

export const workOrderQuery = (orderId: string) =>
  queryOptions({
    queryKey: workOrderKeys.detail(orderId),
    queryFn: () => getJson(orderPath(orderId), workOrderSchema),
  });

export const workOrderCostQuery = (orderId: string) =>
  queryOptions({
    queryKey: workOrderKeys.cost(orderId),
    queryFn: () => getJson(`${orderPath(orderId)}/cost`, costSchema),
  });

export const productLotsQuery = (productId: string, warehouseId: string | null) =>
  queryOptions({
    queryKey: workOrderKeys.lots(productId, warehouseId),
    queryFn: async () => {
      const query = warehouseId === null ? "" : `?warehouseId=${encodeURIComponent(warehouseId)}`;
      const path = `${base}/products/${encodeURIComponent(productId)}/lots${query}`;
      return (await getJson(path, z.object({ lots: z.array(lotSchema) }))).lots;
    },
  });

/** Product names by id from the first 500 products. */
export const productNamesQuery = () =>
  queryOptions({
    queryKey: workOrderKeys.productNames,
    staleTime: 300_000,
    queryFn: async () => {
      const answer = await getJson(
        "/api/v1/products?pageSize=500&page=1",
        z.object({ rows: z.array(z.object({ id, name: z.string().nullish() })) }),
      );
      return new Map(answer.rows.map((row) => [String(row.id), row.name || String(row.id)]));
    },
  });

export const suggestionsQuery = () =>
  queryOptions({
    queryKey: workOrderKeys.suggestions,
    queryFn: async () =>
      (await getJson(`${base}/mrp/suggestions`, z.object({ suggestions: z.array(suggestionSchema) })))
        .suggestions,
  });

export function useCreateWorkOrder() {
  return useInvalidatingMutation({
    mutationFn: async (body: WorkOrderBody) => {
      const response = await expectOk(await sendJson("POST", `${base}/work-orders`, body));
      const answer = z.object({ id }).safeParse(await response.json().catch(() => undefined));
      if (!answer.success) throw new Error("The service did not say what it created.");
      return String(answer.data.id);
    },
    invalidates: () => [workOrderKeys.list, workOrderKeys.suggestions],
  });
}

/** One step of an order's life; consume may carry the batches typed per component. */
export function useWorkOrderStep() {
  return useInvalidatingMutation({
    mutationFn: async ({
      orderId,
      step,
      lots,
    }: {
      orderId: string | number;
      step: WorkOrderStep;
      lots?: Record<string, string>;
    }) => {
      await expectOk(await sendJson("POST", `${orderPath(orderId)}/${step}`, lots ? { lots } : {}));
    },
    invalidates: (_data, { orderId }) => [
      workOrderKeys.list,
      workOrderKeys.detail(String(orderId)),
      workOrderKeys.cost(String(orderId)),
      workOrderKeys.suggestions,
      ["mfg-product-lots"],
    ],
  });
}

export function useLogHours(orderId: string) {
  return useInvalidatingMutation({
    mutationFn: async ({ operationId, hours }: { operationId: string | number; hours: number }) => {
      const path = `${orderPath(orderId)}/operations/${encodeURIComponent(String(operationId))}/log-hours`;
      await expectOk(await sendJson("POST", path, { hours }));
    },
    invalidates: () => [workOrderKeys.detail(orderId), workOrderKeys.cost(orderId)],
  });
}
