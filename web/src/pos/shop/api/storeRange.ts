import { keepPreviousData, queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { readApiError } from "../../../foundation/api/apiError";
import { getJson, sendJson, useInvalidatingMutation, writeJson } from "../../../foundation/api/json";

const text = z
  .string()
  .nullish()
  .transform((value) => value ?? null);

export const rangeProductSchema = z.object({
  id: z.number(),
  name: text,
  productNumber: text,
  articleCode: text,
  ean: text,
  categoryName: text,
  salePrice: z
    .union([z.string(), z.number()])
    .nullish()
    .transform((value) => (value == null ? null : String(value))),
  inStore: z.boolean(),
  isInactive: z.boolean().catch(false),
});
export type RangeProduct = z.infer<typeof rangeProductSchema>;

const rangeSchema = z.object({
  products: z.array(rangeProductSchema),
  total: z.number(),
  pageSize: z.number(),
  inStoreTotal: z.number(),
  categories: z.array(z.object({ value: z.string(), label: z.string() })).catch([]),
  mode: z.enum(["own", "webshop"]),
  webShopOnly: z.boolean().catch(false),
});
export type RangePage = z.infer<typeof rangeSchema>;

export type RangeFilters = { search: string; categoryId: string; show: "all" | "in" | "out"; page: number };
export type RangeChange = {
  action: "add" | "remove";
  productIds?: number[];
  matching?: { search: string; categoryId: string };
};

export const rangeKeys = {
  all: (storeId: string) => ["store-products", storeId] as const,
  page: (storeId: string, filters: RangeFilters) => ["store-products", storeId, filters] as const,
};

export const rangeQuery = (storeId: string, filters: RangeFilters) =>
  queryOptions({
    queryKey: rangeKeys.page(storeId, filters),
    queryFn: () => {
      const params = new URLSearchParams({ show: filters.show, page: String(filters.page) });
      if (filters.search !== "") params.set("search", filters.search);
      if (filters.categoryId !== "") params.set("categoryId", filters.categoryId);
      return getJson(
        `/api/v1/stores/${encodeURIComponent(storeId)}/products?${params.toString()}`,
        rangeSchema,
      );
    },
    placeholderData: keepPreviousData,
  });

export function useChangeRange(storeId: string) {
  return useInvalidatingMutation({
    mutationFn: (change: RangeChange) =>
      writeJson(
        "POST",
        `/api/v1/stores/${encodeURIComponent(storeId)}/products`,
        change,
        z.object({ inStoreTotal: z.number() }),
      ),
    invalidates: () => [rangeKeys.all(storeId)],
  });
}

export function useFollowWebShopSwitch(storeId: string) {
  return useInvalidatingMutation({
    mutationFn: async () => {
      const response = await sendJson(
        "POST",
        `/api/v1/stores/${encodeURIComponent(storeId)}/products/follow-web-shop-switch`,
      );
      if (!response.ok) throw await readApiError(response);
    },
    invalidates: () => [rangeKeys.all(storeId)],
  });
}
