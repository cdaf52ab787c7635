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

const catalogRowSchema = z.object({
  id,
  name: text,
  description: text,
  productCount: z.coerce.number().catch(0),
  createdOn: text,
});
export type CatalogRow = z.infer<typeof catalogRowSchema>;

const catalogListSchema = z.object({
  rows: z.array(catalogRowSchema),
  pagination: z.object({ page: z.number(), pageSize: z.number(), total: z.number() }),
  canCreate: z.boolean().catch(false),
  canDelete: z.boolean().catch(false),
});

export const catalogProductSchema = z.object({ id: id.transform(String), name: text, productNumber: text });
export type CatalogProduct = z.infer<typeof catalogProductSchema>;

const catalogAnswerSchema = z.object({
  catalog: z.object({ name: text, description: text }),
  products: z.array(catalogProductSchema).catch([]),
  selectedProductIds: z.array(id.transform(String)).catch([]),
});

export type CatalogBody = { name: string; description: string | null; productIds: string[] };

export type CatalogListParams = {
  page: number;
  pageSize: number;
  sort: string;
  direction: "asc" | "desc";
  search: string;
};

export const catalogKeys = {
  all: ["product-catalogs"] as const,
  list: (params: CatalogListParams) => ["product-catalogs", params] as const,
  detail: (catalogId: string) => ["product-catalog", catalogId] as const,
  products: ["catalog-products"] as const,
};

const base = "/api/v1/product-catalogs";

export const catalogsQuery = (params: CatalogListParams) =>
  queryOptions({
    queryKey: catalogKeys.list(params),
    queryFn: () =>
      getJson(
        `${base}?${new URLSearchParams(Object.entries(params).map(([key, value]) => [key, String(value)])).toString()}`,
        catalogListSchema,
      ),
  });

export const catalogProductsQuery = () =>
  queryOptions({
    queryKey: catalogKeys.products,
    queryFn: async () =>
      (
        await getJson(
          "/api/v1/product-catalog-products",
          z.object({ products: z.array(catalogProductSchema) }),
        )
      ).products,
  });

export const catalogQuery = (catalogId: string) =>
  queryOptions({
    queryKey: catalogKeys.detail(catalogId),
    queryFn: () => getJson(`${base}/${encodeURIComponent(catalogId)}`, catalogAnswerSchema),
  });

async function expectOk(response: Response, fallback?: string): Promise<void> {
  if (!response.ok) throw await readApiError(response, fallback);
}

export function useSaveCatalog(catalogId?: string) {
  return useInvalidatingMutation({
    mutationFn: async (body: CatalogBody) =>
      expectOk(
        catalogId === undefined
          ? await sendJson("POST", base, body)
          : await sendJson("PUT", `${base}/${encodeURIComponent(catalogId)}`, body),
      ),
    invalidates: () =>
      catalogId === undefined ? [catalogKeys.all] : [catalogKeys.all, catalogKeys.detail(catalogId)],
  });
}

export function useDeleteCatalog() {
  return useInvalidatingMutation({
    mutationFn: async (catalogId: string | number) =>
      expectOk(
        await apiFetch(`${base}/${encodeURIComponent(String(catalogId))}`, { method: "DELETE" }),
        "Could not delete the catalog.",
      ),
    invalidates: () => [catalogKeys.all],
  });
}
