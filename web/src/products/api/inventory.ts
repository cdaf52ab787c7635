import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { readApiError } from "../../foundation/api/apiError";
import { apiFetch } from "../../foundation/api/apiFetch";
import { getJson, sendJson, useInvalidatingMutation } from "../../foundation/api/json";

const id = z.union([z.string(), z.number()]);
const text = z
  .string()
  .nullish()
  .transform((value) => value ?? null);
const flag = z
  .boolean()
  .nullish()
  .transform((value) => value ?? false);
const quantity = z
  .union([z.number(), z.string()])
  .nullish()
  .transform((value) => {
    if (value === null || value === undefined || value === "") return null;
    const number = Number(value);
    return Number.isFinite(number) ? number : null;
  });

const warehouseSchema = z.object({
  id,
  code: text,
  name: text,
  isDefault: flag,
  isActive: z
    .boolean()
    .nullish()
    .transform((value) => value ?? true),
  locations: z.array(z.unknown()).catch([]),
});
export type Warehouse = z.infer<typeof warehouseSchema>;

/** A warehouse as pickers and lists show it: its name, else its code, else its id. */
export function warehouseLabel(warehouse: Pick<Warehouse, "id" | "code" | "name">): string {
  return warehouse.name || warehouse.code || String(warehouse.id);
}

export type WarehouseBody = { code: string; name: string; isDefault: boolean; isActive: boolean };

export const transferStatuses = ["draft", "in_transit", "received"] as const;

const transferRowSchema = z.object({
  id,
  dateTransfer: text,
  fromWarehouse: text,
  toWarehouse: text,
  lineCount: z.coerce.number().catch(0),
  status: z.string().catch("draft"),
});
export type TransferRow = z.infer<typeof transferRowSchema>;

export type TransferBody = {
  fromWarehouseId: string;
  toWarehouseId: string;
  dateTransfer: string | null;
  note: string | null;
  lines: { productId: string | number; quantity: number }[];
};

const countRowSchema = z.object({
  id,
  dateCount: text,
  warehouseName: text,
  countedLineCount: z.coerce.number().catch(0),
  lineCount: z.coerce.number().catch(0),
  status: z.string().catch(""),
});
export type CountRow = z.infer<typeof countRowSchema>;

const countLineSchema = z.object({
  id,
  productName: text,
  systemQuantity: quantity.transform((value) => value ?? 0),
  countedQuantity: quantity,
});
export type CountLine = z.infer<typeof countLineSchema>;

const stockCountSchema = z.object({
  id,
  status: z.string().catch(""),
  dateCount: text,
  warehouseName: text,
  lines: z.array(countLineSchema).catch([]),
});
export type StockCount = z.infer<typeof stockCountSchema>;

export const inventoryKeys = {
  warehouses: ["inventory-warehouses"] as const,
  transfers: ["inventory-transfers"] as const,
  counts: ["inventory-counts"] as const,
  count: (countId: string) => ["inventory-count", countId] as const,
};

const base = "/api/v1/inventory";

export const warehousesQuery = () =>
  queryOptions({
    queryKey: inventoryKeys.warehouses,
    queryFn: async () =>
      (await getJson(`${base}/warehouses`, z.object({ warehouses: z.array(warehouseSchema) }))).warehouses,
  });

export const transfersQuery = () =>
  queryOptions({
    queryKey: inventoryKeys.transfers,
    queryFn: async () =>
      (await getJson(`${base}/transfers`, z.object({ transfers: z.array(transferRowSchema) }))).transfers,
  });

export const countsQuery = () =>
  queryOptions({
    queryKey: inventoryKeys.counts,
    queryFn: async () =>
      (await getJson(`${base}/counts`, z.object({ counts: z.array(countRowSchema) }))).counts,
  });

export const countQuery = (countId: string) =>
  queryOptions({
    queryKey: inventoryKeys.count(countId),
    queryFn: () => getJson(`${base}/counts/${encodeURIComponent(countId)}`, stockCountSchema),
  });

async function expectOk(response: Response, fallback?: string): Promise<Response> {
  if (!response.ok) throw await readApiError(response, fallback);
  return response;
}

/** The id a create answer must carry; an answer without one is a failure. */
async function createdId(response: Response): Promise<string> {
  await expectOk(response);
  const answer = z.object({ id }).safeParse(await response.json().catch(() => undefined));
  if (!answer.success) throw new Error("The service did not say what it created.");
  return String(answer.data.id);
}

export function useSaveWarehouse(warehouseId?: string) {
  return useInvalidatingMutation({
    mutationFn: async (body: WarehouseBody) => {
      await expectOk(
        warehouseId === undefined
          ? await sendJson("POST", `${base}/warehouses`, body)
          : await sendJson("PUT", `${base}/warehouses/${encodeURIComponent(warehouseId)}`, body),
      );
    },
    invalidates: () => [inventoryKeys.warehouses],
  });
}

export function useDeleteWarehouse() {
  return useInvalidatingMutation({
    mutationFn: async (warehouseId: string | number) => {
      await expectOk(
        await apiFetch(`${base}/warehouses/${encodeURIComponent(String(warehouseId))}`, { method: "DELETE" }),
        "Could not delete the warehouse.",
      );
    },
    invalidates: () => [inventoryKeys.warehouses],
  });
}

export function useCreateTransfer() {
  return useInvalidatingMutation({
    mutationFn: async (body: TransferBody) => createdId(await sendJson("POST", `${base}/transfers`, body)),
    invalidates: () => [inventoryKeys.transfers],
  });
}

export function useStepTransfer() {
  return useInvalidatingMutation({
    mutationFn: async ({ transferId, step }: { transferId: string | number; step: "send" | "receive" }) => {
      await expectOk(
        await sendJson("POST", `${base}/transfers/${encodeURIComponent(String(transferId))}/${step}`),
      );
    },
    invalidates: () => [inventoryKeys.transfers, ["inventory-product-stock"]],
  });
}

export function useStartCount() {
  return useInvalidatingMutation({
    mutationFn: async (warehouseId: string) =>
      createdId(await sendJson("POST", `${base}/counts`, { warehouseId })),
    invalidates: () => [inventoryKeys.counts],
  });
}

export function useSaveCountLines(countId: string) {
  return useInvalidatingMutation({
    mutationFn: async (lines: { id: string | number; countedQuantity: number }[]) => {
      await expectOk(await sendJson("PUT", `${base}/counts/${encodeURIComponent(countId)}/lines`, { lines }));
    },
    invalidates: () => [inventoryKeys.count(countId), inventoryKeys.counts],
  });
}

export function usePostCount(countId: string) {
  return useInvalidatingMutation({
    mutationFn: async () => {
      await expectOk(await sendJson("POST", `${base}/counts/${encodeURIComponent(countId)}/post`));
    },
    invalidates: () => [
      inventoryKeys.count(countId),
      inventoryKeys.counts,
      ["inventory-product-stock"],
      ["products"],
    ],
  });
}
