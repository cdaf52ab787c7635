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
const optionalNumber = z
  .union([z.number(), z.string()])
  .nullish()
  .transform((value) => {
    if (value === null || value === undefined || value === "") return null;
    const number = Number(value);
    return Number.isFinite(number) ? number : null;
  });

const priceListFields = {
  name: text,
  description: text,
  currency: text,
  discount: z
    .union([z.string(), z.number()])
    .nullish()
    .transform((value) => (value === null || value === undefined ? null : String(value))),
  discountType: flag,
  isActive: z
    .boolean()
    .nullish()
    .transform((value) => value ?? true),
  isDefault: flag,
  isExecuteTriggerIgnorePrice: flag,
  showAlways: flag,
  priceListOrder: optionalNumber,
  dateStart: text,
  dateEnd: text,
};

const priceListRowSchema = z.object({ id, ...priceListFields });
export type PriceListRow = z.infer<typeof priceListRowSchema>;
const priceListSchema = z.object(priceListFields);
export type PriceList = z.infer<typeof priceListSchema>;

const priceListListSchema = z.object({
  rows: z.array(priceListRowSchema),
  pagination: z.object({ page: z.number(), pageSize: z.number(), total: z.number() }),
  canCreate: flag,
  canDelete: flag,
});

const gridSchema = z.object({
  priceList: z.object({ name: text, currency: text }),
  rows: z.array(
    z.object({
      productId: id,
      productNumber: text,
      name: text,
      articleCode: text,
      salePrice: optionalNumber,
      price: optionalNumber.transform((value) => value ?? 0),
      isOverride: flag,
    }),
  ),
  pagination: z.object({ total: z.number(), pageSize: z.number().nullish() }),
  permissions: z.object({ canModify: flag }).catch({ canModify: false }),
});
export type PriceGrid = z.infer<typeof gridSchema>;
export type PriceGridRow = PriceGrid["rows"][number];

export type PriceListBody = {
  name: string;
  description: string | null;
  currency: string | null;
  discount: string | null;
  discountType: boolean;
  isActive: boolean;
  isDefault: boolean;
  isExecuteTriggerIgnorePrice: boolean;
  showAlways: boolean;
  priceListOrder: number | null;
  dateStart: string | null;
  dateEnd: string | null;
};

export type PriceListListParams = {
  page: number;
  pageSize: number;
  sort: string;
  direction: "asc" | "desc";
  search: string;
};

export const priceListKeys = {
  all: ["price-lists"] as const,
  list: (params: PriceListListParams) => ["price-lists", params] as const,
  detail: (listId: string) => ["price-list", listId] as const,
  formOptions: ["price-list-form-options"] as const,
  prices: (listId: string) => ["price-list-prices", listId] as const,
  pricePage: (listId: string, page: number, search: string) =>
    ["price-list-prices", listId, page, search] as const,
};

const base = "/api/v1/price-lists";
const listPath = (listId: string) => `${base}/${encodeURIComponent(listId)}`;

export const priceListsQuery = (params: PriceListListParams) =>
  queryOptions({
    queryKey: priceListKeys.list(params),
    queryFn: () =>
      getJson(
        `${base}?${new URLSearchParams(Object.entries(params).map(([key, value]) => [key, String(value)])).toString()}`,
        priceListListSchema,
      ),
  });

export const priceListQuery = (listId: string) =>
  queryOptions({
    queryKey: priceListKeys.detail(listId),
    queryFn: async () =>
      (await getJson(listPath(listId), z.object({ priceList: priceListSchema }))).priceList,
  });

export const priceListFormOptionsQuery = () =>
  queryOptions({
    queryKey: priceListKeys.formOptions,
    queryFn: async () =>
      (
        await getJson(
          `${base}/form-options`,
          z.object({
            currencies: z.array(z.object({ value: z.coerce.string(), label: z.string() })).catch([]),
          }),
        )
      ).currencies,
    staleTime: 300_000,
  });

export const priceGridQuery = (listId: string, page: number, search: string) =>
  queryOptions({
    queryKey: priceListKeys.pricePage(listId, page, search),
    queryFn: () =>
      getJson(
        `${listPath(listId)}/prices?${new URLSearchParams({ page: String(page), search }).toString()}`,
        gridSchema,
      ),
  });

async function expectOk(response: Response, fallback?: string): Promise<void> {
  if (!response.ok) throw await readApiError(response, fallback);
}

export function useSavePriceList(listId?: string) {
  return useInvalidatingMutation({
    mutationFn: async (body: PriceListBody) =>
      expectOk(
        listId === undefined
          ? await sendJson("POST", base, body)
          : await sendJson("PUT", listPath(listId), body),
      ),
    invalidates: () =>
      listId === undefined ? [priceListKeys.all] : [priceListKeys.all, priceListKeys.detail(listId)],
  });
}

export function useDeletePriceList() {
  return useInvalidatingMutation({
    mutationFn: async (listId: string | number) =>
      expectOk(
        await apiFetch(listPath(String(listId)), { method: "DELETE" }),
        "Could not delete the price list.",
      ),
    invalidates: () => [priceListKeys.all],
  });
}

export function useDuplicatePriceList(listId: string) {
  return useInvalidatingMutation({
    mutationFn: async (body: { name: string; description: string | null }) =>
      expectOk(await sendJson("POST", `${listPath(listId)}/duplicate`, body)),
    invalidates: () => [priceListKeys.all],
  });
}

export function useSetListPrice(listId: string) {
  return useInvalidatingMutation({
    mutationFn: async ({ productId, price }: { productId: string | number; price: number }) =>
      expectOk(
        await sendJson("PUT", `${listPath(listId)}/prices/${encodeURIComponent(String(productId))}`, {
          price,
        }),
      ),
    invalidates: () => [priceListKeys.prices(listId)],
  });
}

export function useResetListPrice(listId: string) {
  return useInvalidatingMutation({
    mutationFn: async (productId: string | number) =>
      expectOk(
        await apiFetch(`${listPath(listId)}/prices/${encodeURIComponent(String(productId))}`, {
          method: "DELETE",
        }),
        "Could not reset the price.",
      ),
    invalidates: () => [priceListKeys.prices(listId)],
  });
}

export function useApplyPriceRule(listId: string) {
  return useInvalidatingMutation({
    mutationFn: async (body: { discount: number; discountType: boolean }) =>
      expectOk(
        await sendJson("POST", `${listPath(listId)}/apply-rule`, body),
        "Could not apply the pricing rule.",
      ),
    invalidates: () => [priceListKeys.prices(listId), priceListKeys.all, priceListKeys.detail(listId)],
  });
}
