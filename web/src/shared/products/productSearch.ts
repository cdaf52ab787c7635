import { queryOptions, useQuery } from "@tanstack/react-query";
import { z } from "zod";
import { apiFetch } from "../../foundation/api/apiFetch";

const decimalText = z
  .union([z.string(), z.number()])
  .nullish()
  .transform((value) => (value === null || value === undefined || value === "" ? null : String(value)));
const optionalText = z
  .string()
  .nullish()
  .transform((value) => value ?? null);
const optionalId = z
  .union([z.number(), z.string()])
  .nullish()
  .transform((value) => (value === null || value === undefined || value === "" ? null : value));
const optionalNumber = z
  .union([z.number(), z.string()])
  .nullish()
  .transform((value) => {
    if (value === null || value === undefined || value === "") return null;
    const number = Number(value);
    return Number.isFinite(number) ? number : null;
  });

/** A product as searches, group components and the quick product dialog hand it to the document lines. */
export const productRecordSchema = z.object({
  id: z.union([z.number(), z.string()]),
  name: z.string(),
  description: optionalText,
  articleCode: optionalText,
  productNumber: optionalText,
  hsnCode: optionalText,
  salePrice: decimalText,
  purchasePrice: decimalText,
  taxCodeId: optionalId,
  purchaseTaxCodeId: optionalId,
  unitId: optionalId,
  ledgerAccountId: optionalId,
  purchaseLedgerAccountId: optionalId,
  isStockItem: z
    .boolean()
    .nullish()
    .transform((value) => value ?? false),
  stockQuantity: optionalNumber,
  stockMinimalQuantity: optionalNumber,
  isGroup: z
    .boolean()
    .nullish()
    .transform((value) => value ?? false),
  isImploded: z
    .boolean()
    .nullish()
    .transform((value) => value ?? false),
  quantityDefault: decimalText,
  discount: decimalText,
  discountType: z
    .enum(["percentage", "amount"])
    .nullish()
    .catch(null)
    .transform((value) => value ?? null),
});
export type ProductRecord = z.infer<typeof productRecordSchema>;

/** The products matching a text; a failed answer, or one of another shape, throws. */
export async function fetchProducts(query: string, limit: number): Promise<ProductRecord[]> {
  const params = new URLSearchParams({ q: query, limit: String(limit) });
  const response = await apiFetch(`/api/v1/products/search?${params.toString()}`);
  if (!response.ok) throw new Error(`Product search answered ${response.status}`);
  return z.array(productRecordSchema).parse(await response.json());
}

/** The products matching a text; any failure gives none. */
export function searchProducts(query: string, limit: number): Promise<ProductRecord[]> {
  return fetchProducts(query, limit).catch(() => []);
}

export const productSearchKeys = {
  search: (query: string) => ["product-search", query] as const,
};

/** The initial product list (the answer for an empty text), shared through the query cache. */
export function initialProductsQuery() {
  return queryOptions({
    queryKey: productSearchKeys.search(""),
    queryFn: () => searchProducts("", 20),
    staleTime: 300_000,
  });
}

export function useProductSearch(enabled: boolean): ProductRecord[] {
  return useQuery({ ...initialProductsQuery(), enabled }).data ?? emptyProducts;
}

const emptyProducts: ProductRecord[] = [];

/** The components of a product group; a failed answer throws, so the caller can fall back. */
export async function fetchGroupComponents(groupId: string): Promise<ProductRecord[]> {
  const response = await apiFetch(
    `/api/v1/documents/product-group-components?groupId=${encodeURIComponent(groupId)}`,
  );
  if (!response.ok) throw new Error(`Group components answered ${response.status}`);
  return z.object({ components: z.array(productRecordSchema) }).parse(await response.json()).components;
}
