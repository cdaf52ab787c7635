import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { readApiError } from "../../foundation/api/apiError";
import { apiFetch } from "../../foundation/api/apiFetch";
import { getJson, sendJson, useInvalidatingMutation } from "../../foundation/api/json";

const id = z.union([z.string(), z.number()]);
const idOrNull = id.nullish().transform((value) => value ?? null);
const text = z
  .string()
  .nullish()
  .transform((value) => value ?? null);
const number = z.coerce.number().catch(0);

const bomSchema = z.object({
  id,
  productId: idOrNull,
  productName: text,
  version: number,
  outputQuantity: number,
  routingId: idOrNull,
});
export type Bom = z.infer<typeof bomSchema>;

const bomLineSchema = z.object({
  componentProductId: id,
  componentName: text,
  quantityPer: number,
  scrapPct: number,
});
export type BomLine = z.infer<typeof bomLineSchema>;

const bomDetailSchema = bomSchema.extend({ lines: z.array(bomLineSchema).catch([]) });
export type BomDetail = z.infer<typeof bomDetailSchema>;

const operationSchema = z.object({
  sequence: number,
  name: z.string().catch(""),
  workCenterId: idOrNull,
  standardHours: number,
});
export type RoutingOperation = z.infer<typeof operationSchema>;

const routingSchema = z.object({
  id,
  name: z.string().catch(""),
  operations: z.array(operationSchema).catch([]),
});
export type Routing = z.infer<typeof routingSchema>;

const workCenterSchema = z.object({
  id,
  name: z.string().catch(""),
  costPerHour: number,
  overheadPct: number,
  isActive: z.boolean().catch(true),
  labourLedgerAccountId: idOrNull,
  overheadLedgerAccountId: idOrNull,
});
export type WorkCenter = z.infer<typeof workCenterSchema>;

const kitSchema = z.object({ id, name: text });
export type Kit = z.infer<typeof kitSchema>;

export type BomBody = {
  productId: string | number;
  version: number;
  outputQuantity: number;
  routingId: string | number | null;
};
export type BomLinesBody = { componentProductId: string | number; quantityPer: number; scrapPct: number }[];
export type RoutingBody = {
  name: string;
  operations: { name: string; workCenterId: string | number | null; standardHours: number }[];
};
export type WorkCenterBody = {
  name: string;
  costPerHour: number;
  overheadPct: number;
  labourLedgerAccountId: string | number | null;
  overheadLedgerAccountId: string | number | null;
};

export const manufacturingKeys = {
  boms: ["mfg-boms"] as const,
  bom: (bomId: string) => ["mfg-bom", bomId] as const,
  routings: ["mfg-routings"] as const,
  workCenters: ["mfg-work-centers"] as const,
  kits: ["product-groups", "bom-seed"] as const,
};

const base = "/api/v1/manufacturing";

export const bomsQuery = () =>
  queryOptions({
    queryKey: manufacturingKeys.boms,
    queryFn: async () => (await getJson(`${base}/boms`, z.object({ boms: z.array(bomSchema) }))).boms,
  });

export const bomQuery = (bomId: string) =>
  queryOptions({
    queryKey: manufacturingKeys.bom(bomId),
    queryFn: () => getJson(`${base}/boms/${encodeURIComponent(bomId)}`, bomDetailSchema),
  });

export const routingsQuery = () =>
  queryOptions({
    queryKey: manufacturingKeys.routings,
    queryFn: async () =>
      (await getJson(`${base}/routings`, z.object({ routings: z.array(routingSchema) }))).routings,
  });

export const workCentersQuery = () =>
  queryOptions({
    queryKey: manufacturingKeys.workCenters,
    queryFn: async () =>
      (await getJson(`${base}/work-centers`, z.object({ workCenters: z.array(workCenterSchema) })))
        .workCenters,
  });

/** The kits a new BOM can copy its components from. */
export const bomKitsQuery = () =>
  queryOptions({
    queryKey: manufacturingKeys.kits,
    queryFn: async () =>
      (await getJson("/api/v1/product-groups?pageSize=100", z.object({ rows: z.array(kitSchema) }))).rows,
  });

export async function expectOk(response: Response, fallback?: string): Promise<Response> {
  if (!response.ok) throw await readApiError(response, fallback);
  return response;
}

const createdSchema = z.object({
  id,
  copied: z.number().nullish(),
  skipped: z.number().nullish(),
});
export type CreatedBom = { id: string; copied: number | null; skipped: number };

export function useCreateBom() {
  return useInvalidatingMutation({
    mutationFn: async ({ body, kitId }: { body: BomBody; kitId: string | null }): Promise<CreatedBom> => {
      const response = await expectOk(
        kitId === null
          ? await sendJson("POST", `${base}/boms`, body)
          : await sendJson("POST", `${base}/boms/from-product-group`, { ...body, productGroupId: kitId }),
      );
      const answer = createdSchema.safeParse(await response.json().catch(() => undefined));
      if (!answer.success) throw new Error("The service did not say what it created.");
      return {
        id: String(answer.data.id),
        copied: answer.data.copied ?? null,
        skipped: answer.data.skipped ?? 0,
      };
    },
    invalidates: () => [manufacturingKeys.boms],
  });
}

/** Saves the BOM's routing first when it changed, then its components. */
export function useSaveBomComponents(bomId: string) {
  return useInvalidatingMutation({
    mutationFn: async ({ routingId, lines }: { routingId?: string | number | null; lines: BomLinesBody }) => {
      const path = `${base}/boms/${encodeURIComponent(bomId)}`;
      if (routingId !== undefined) await expectOk(await sendJson("PUT", path, { routingId }));
      await expectOk(await sendJson("PUT", `${path}/lines`, { lines }));
    },
    invalidates: () => [manufacturingKeys.boms, manufacturingKeys.bom(bomId)],
  });
}

export function useSaveRouting(routingId?: string) {
  return useInvalidatingMutation({
    mutationFn: async (body: RoutingBody) => {
      await expectOk(
        routingId === undefined
          ? await sendJson("POST", `${base}/routings`, body)
          : await sendJson("PUT", `${base}/routings/${encodeURIComponent(routingId)}`, body),
      );
    },
    invalidates: () => [manufacturingKeys.routings],
  });
}

export function useDeleteRouting() {
  return useInvalidatingMutation({
    mutationFn: async (routingId: string | number) => {
      await expectOk(
        await apiFetch(`${base}/routings/${encodeURIComponent(String(routingId))}`, { method: "DELETE" }),
        "Could not delete the routing.",
      );
    },
    invalidates: () => [manufacturingKeys.routings],
  });
}

export function useSaveWorkCenter(workCenterId?: string) {
  return useInvalidatingMutation({
    mutationFn: async (body: WorkCenterBody) => {
      await expectOk(
        workCenterId === undefined
          ? await sendJson("POST", `${base}/work-centers`, body)
          : await sendJson("PUT", `${base}/work-centers/${encodeURIComponent(workCenterId)}`, body),
      );
    },
    invalidates: () => [manufacturingKeys.workCenters],
  });
}

export function useDeleteWorkCenter() {
  return useInvalidatingMutation({
    mutationFn: async (workCenterId: string | number) => {
      await expectOk(
        await apiFetch(`${base}/work-centers/${encodeURIComponent(String(workCenterId))}`, {
          method: "DELETE",
        }),
        "Could not delete the work center.",
      );
    },
    invalidates: () => [manufacturingKeys.workCenters],
  });
}
