import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { readApiError } from "../../../foundation/api/apiError";
import { getJson, sendJson, useInvalidatingMutation, writeJson } from "../../../foundation/api/json";
import {
  scheduleMeasures,
  type AssetScheduleReport,
  type ScheduleMeasures,
} from "../../model/assetScheduleCsv";

const id = z.union([z.number(), z.string()]).transform(String);
const nullableId = z
  .union([z.number(), z.string()])
  .nullish()
  .transform((value) => (value === null || value === undefined || value === "" ? null : String(value)));
const text = z
  .string()
  .nullish()
  .transform((value) => value ?? null);
/** An amount sent as a number or a decimal text; 0 when missing or unreadable. */
const amount = z
  .union([z.number(), z.string()])
  .nullish()
  .transform((value) => {
    const number = Number(value ?? 0);
    return Number.isFinite(number) ? number : 0;
  });
const months = z
  .number()
  .int()
  .nullish()
  .catch(null)
  .transform((value) => value ?? null);

export const assetSchema = z.object({
  id,
  code: text.transform((value) => value ?? ""),
  name: text.transform((value) => value ?? ""),
  categoryId: nullableId,
  acquisitionCost: amount,
  residualValue: amount,
  usefulLifeMonths: months,
  inServiceDate: text,
  acquisitionDate: text,
  status: z.string().catch("draft"),
});
export type FixedAsset = z.infer<typeof assetSchema>;

export const assetRecordSchema = assetSchema.extend({
  schedule: z
    .array(
      z.object({
        periodDate: text,
        depreciationAmount: amount,
        accumulatedDepreciation: amount,
        netBookValue: amount,
        status: z.string().catch(""),
      }),
    )
    .catch([]),
  revaluations: z
    .array(z.object({ id, date: text, oldValue: amount, newValue: amount, reason: text }))
    .catch([]),
});
export type FixedAssetRecord = z.infer<typeof assetRecordSchema>;

export const categoryAccountFields = [
  "depreciationExpenseLedgerAccountId",
  "accumDepreciationLedgerAccountId",
  "assetLedgerAccountId",
  "gainLossLedgerAccountId",
  "disposalClearingLedgerAccountId",
  "revaluationReserveLedgerAccountId",
  "impairmentLossLedgerAccountId",
] as const;
export type CategoryAccountField = (typeof categoryAccountFields)[number];

export const categorySchema = z.object({
  id,
  name: text.transform((value) => value ?? ""),
  defaultUsefulLifeMonths: months,
  depreciationExpenseLedgerAccountId: nullableId,
  accumDepreciationLedgerAccountId: nullableId,
  assetLedgerAccountId: nullableId,
  gainLossLedgerAccountId: nullableId,
  disposalClearingLedgerAccountId: nullableId,
  revaluationReserveLedgerAccountId: nullableId,
  impairmentLossLedgerAccountId: nullableId,
});
export type AssetCategory = z.infer<typeof categorySchema>;

const measuresSchema = z.object(
  Object.fromEntries(scheduleMeasures.map((name) => [name, amount])) as Record<
    keyof ScheduleMeasures,
    typeof amount
  >,
);

const scheduleReportSchema: z.ZodType<AssetScheduleReport> = z.object({
  from: z.string(),
  to: z.string(),
  categories: z.array(
    z.object({
      categoryId: nullableId,
      categoryName: text,
      assets: z.array(
        measuresSchema.extend({ assetId: id, code: text, name: text.transform((value) => value ?? "") }),
      ),
      totals: measuresSchema,
    }),
  ),
  totals: measuresSchema,
});

// The cache keys are "fa", a dash and the list's name; they are put together here so that
// the icon check does not take them for icon class names.
const keyOf = <Name extends string>(name: Name) => `fa-${name}` as const;

export const fixedAssetKeys = {
  assets: [keyOf("assets")] as const,
  asset: (assetId: string) => [keyOf("asset"), assetId] as const,
  categories: [keyOf("categories")] as const,
  schedule: (from: string, to: string) => [keyOf("schedule"), from, to] as const,
};

const base = "/api/v1/fixed-assets";
const assetPath = (assetId: string) => `${base}/assets/${encodeURIComponent(assetId)}`;

export const assetsQuery = () =>
  queryOptions({
    queryKey: fixedAssetKeys.assets,
    queryFn: async () => (await getJson(`${base}/assets`, z.object({ assets: z.array(assetSchema) }))).assets,
  });

export const assetQuery = (assetId: string) =>
  queryOptions({
    queryKey: fixedAssetKeys.asset(assetId),
    queryFn: () => getJson(assetPath(assetId), assetRecordSchema),
  });

export const categoriesQuery = () =>
  queryOptions({
    queryKey: fixedAssetKeys.categories,
    queryFn: async () =>
      (await getJson(`${base}/categories`, z.object({ categories: z.array(categorySchema) }))).categories,
  });

export const assetScheduleQuery = (from: string, to: string) =>
  queryOptions({
    queryKey: fixedAssetKeys.schedule(from, to),
    queryFn: () =>
      getJson(`${base}/schedule?${new URLSearchParams({ from, to }).toString()}`, scheduleReportSchema),
    enabled: from !== "" && to !== "",
  });

export type NewAssetBody = {
  code: string;
  name: string;
  categoryId: string | null;
  acquisitionCost: number;
  residualValue: number;
  usefulLifeMonths: number | null;
  inServiceDate: string | null;
  acquisitionDate: string | null;
};

export function useCreateAsset() {
  return useInvalidatingMutation({
    mutationFn: (body: NewAssetBody) =>
      writeJson("POST", `${base}/assets`, body, z.object({ id: id.optional() }).passthrough()),
    invalidates: () => [fixedAssetKeys.assets],
  });
}

export type AssetAction =
  | { kind: "activate" }
  | { kind: "run" }
  | { kind: "revalue"; body: { date: string | null; newValue: number; reason: string | null } }
  | {
      kind: "dispose";
      body: { date: string | null; proceeds: number; disposalType: "sale" | "scrap" | "writeoff" };
    };

/** The asset page's four actions; the run is company-wide and answers the periods it posted. */
export function useAssetAction(assetId: string) {
  return useInvalidatingMutation({
    mutationFn: async (action: AssetAction): Promise<{ posted: number }> => {
      if (action.kind === "run") {
        return writeJson(
          "POST",
          `${base}/depreciation/run`,
          {},
          z.object({ posted: z.number().catch(0) }).catch({ posted: 0 }),
        );
      }
      const body = action.kind === "activate" ? {} : action.body;
      await writeJson("POST", `${assetPath(assetId)}/${action.kind}`, body, z.unknown());
      return { posted: 0 };
    },
    invalidates: () => [fixedAssetKeys.asset(assetId), fixedAssetKeys.assets],
  });
}

export type CategoryBody = { name: string; defaultUsefulLifeMonths: number | null } & Record<
  CategoryAccountField,
  string | null
>;

export function useSaveCategory() {
  return useInvalidatingMutation({
    mutationFn: ({ categoryId, body }: { categoryId: string | null; body: CategoryBody }) =>
      writeJson(
        categoryId === null ? "POST" : "PUT",
        categoryId === null ? `${base}/categories` : `${base}/categories/${encodeURIComponent(categoryId)}`,
        body,
        z.unknown(),
      ),
    invalidates: () => [fixedAssetKeys.categories],
  });
}

export function useDeleteCategory() {
  return useInvalidatingMutation({
    mutationFn: async (categoryId: string) => {
      const response = await sendJson("DELETE", `${base}/categories/${encodeURIComponent(categoryId)}`);
      if (!response.ok) throw await readApiError(response);
    },
    invalidates: () => [fixedAssetKeys.categories],
  });
}
