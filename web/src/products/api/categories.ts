import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { readApiError } from "../../foundation/api/apiError";
import { apiFetch } from "../../foundation/api/apiFetch";
import { getJson, sendJson, useInvalidatingMutation } from "../../foundation/api/json";

const id = z.union([z.string(), z.number()]);
const text = z
  .string()
  .nullish()
  .transform((value) => value ?? "");

export const categoryRowSchema = z.object({
  id,
  name: text,
  description: text,
  createdOn: text,
  modifiedOn: text,
});
export type CategoryRow = z.infer<typeof categoryRowSchema>;

const categoryListSchema = z.object({
  rows: z.array(categoryRowSchema),
  pagination: z.object({ page: z.number(), pageSize: z.number(), total: z.number() }),
});

export const productCategorySchema = z.object({
  name: text,
  code: text,
  description: text,
  ledgerAccountCostId: text,
  ledgerAccountProfitId: text,
  ledgerAccountStockId: text,
});
export type ProductCategory = z.infer<typeof productCategorySchema>;

export const emptyCategory: ProductCategory = {
  name: "",
  code: "",
  description: "",
  ledgerAccountCostId: "",
  ledgerAccountProfitId: "",
  ledgerAccountStockId: "",
};

const ledgerOptionSchema = z.object({
  value: z.coerce.string(),
  label: z.string(),
  group: z.string().nullish(),
});
export type LedgerOption = z.infer<typeof ledgerOptionSchema>;

export type CategoryListParams = {
  page: number;
  pageSize: number;
  sort: string;
  direction: "asc" | "desc";
  search: string;
  searchField?: string;
  filters?: string;
};

export const categoryKeys = {
  all: ["product-categories"] as const,
  list: (params: CategoryListParams) => ["product-categories", params] as const,
  detail: (categoryId: string) => ["product-category", categoryId] as const,
  formOptions: ["product-category-form-options"] as const,
};

const base = "/api/v1/product-categories";

export const categoriesQuery = (params: CategoryListParams) => {
  const search = new URLSearchParams();
  for (const [key, value] of Object.entries(params))
    if (value !== undefined && value !== "") search.set(key, String(value));
  return queryOptions({
    queryKey: categoryKeys.list(params),
    queryFn: () => getJson(`${base}?${search.toString()}`, categoryListSchema),
  });
};

export const categoryQuery = (categoryId: string) =>
  queryOptions({
    queryKey: categoryKeys.detail(categoryId),
    queryFn: async () =>
      (
        await getJson(
          `${base}/${encodeURIComponent(categoryId)}`,
          z.object({ category: productCategorySchema }),
        )
      ).category,
  });

export const categoryFormOptionsQuery = () =>
  queryOptions({
    queryKey: categoryKeys.formOptions,
    queryFn: async () =>
      (
        await getJson(
          `${base}/form-options`,
          z.object({ ledgerAccounts: z.array(ledgerOptionSchema).catch([]) }),
        )
      ).ledgerAccounts,
    staleTime: 300_000,
  });

async function expectOk(response: Response, fallback?: string): Promise<void> {
  if (!response.ok) throw await readApiError(response, fallback);
}

export function useSaveCategory(categoryId?: string) {
  return useInvalidatingMutation({
    mutationFn: async (category: ProductCategory) =>
      expectOk(
        categoryId === undefined
          ? await sendJson("POST", base, category)
          : await sendJson("PUT", `${base}/${encodeURIComponent(categoryId)}`, category),
      ),
    invalidates: () =>
      categoryId === undefined ? [categoryKeys.all] : [categoryKeys.all, categoryKeys.detail(categoryId)],
  });
}

export function useDeleteCategory() {
  return useInvalidatingMutation({
    mutationFn: async (categoryId: string | number) =>
      expectOk(
        await apiFetch(`${base}/${encodeURIComponent(String(categoryId))}`, { method: "DELETE" }),
        "Could not delete the category.",
      ),
    invalidates: () => [categoryKeys.all],
  });
}
