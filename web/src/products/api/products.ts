import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { readApiError, toApiError } from "../../foundation/api/apiError";
import { apiFetch } from "../../foundation/api/apiFetch";
import { FieldErrorsError, fieldErrorsOf } from "../../foundation/api/fieldErrors";
import { getJson, sendJson, useInvalidatingMutation } from "../../foundation/api/json";
import { recordKey, recordRoot } from "../../foundation/api/recordKeys";
import type { ProductPayload } from "../products/productForm";

const id = z.union([z.string(), z.number()]);
const nullableText = z
  .string()
  .nullish()
  .transform((value) => value ?? null);
const amount = z.union([z.number(), z.string()]).nullish();
const option = z.object({ value: z.union([z.string(), z.number()]).transform(String), label: z.string() });
const options = z.array(option).catch([]);

export const productListRowSchema = z.object({
  id,
  productNumber: nullableText,
  name: nullableText,
  articleCode: nullableText,
  unitName: nullableText,
  unitQuantity: amount,
  categoryName: nullableText,
  salePrice: amount,
  salePriceDecimals: z.number().nullish(),
  purchasePrice: amount,
  purchasePriceDecimals: z.number().nullish(),
  stockQuantity: amount,
  isStockItem: z.boolean().nullish(),
  createdOn: nullableText,
});
export type ProductListRow = z.infer<typeof productListRowSchema>;

const figure = z.union([z.string(), z.number()]).nullish();
const figures = z.object({ buy_price: figure, sell_price: figure, stock: figure }).partial().catch({});
export const productTotalsSchema = z.object({
  totals: figures,
  averages: figures,
  marge: z.object({ gross_profit: figure, gross_margin: figure, markup: figure }).partial().catch({}),
});
export type ProductTotals = z.infer<typeof productTotalsSchema>;

const permission = z.boolean().catch(false);
export const productPermissionsSchema = z.object({
  canCreate: permission,
  canView: permission,
  canModify: permission,
  canDelete: permission,
  canInvoice: permission,
  canQuote: permission,
  canPackingNote: permission,
  canOrderConfirmation: permission,
  canCreditNote: permission,
  canPurchaseOrder: permission,
});
export type ProductPermissions = z.infer<typeof productPermissionsSchema>;

export const productListSchema = z.object({
  rows: z.array(productListRowSchema),
  pagination: z.object({ page: z.number(), pageSize: z.number(), total: z.number() }),
  categories: z.array(z.object({ id: id.transform(String), name: z.string() })).catch([]),
  permissions: productPermissionsSchema.catch(productPermissionsSchema.parse({})),
  overallTotals: productTotalsSchema.nullish(),
  pageTotals: productTotalsSchema.nullish(),
});
export type ProductList = z.infer<typeof productListSchema>;

export const productFormOptionsSchema = z.object({
  units: options,
  suppliers: options,
  saleTaxCodes: options,
  purchaseTaxCodes: options,
  ledgerAccounts: options,
  stockProductTypes: options,
  workflowStatuses: options,
  priceDecimals: options,
  stockDocumentTypes: options,
  languages: options,
  categories: options,
  sequenceOptions: options,
  currencySymbol: z.string().nullish(),
});
export type ProductFormOptions = z.infer<typeof productFormOptionsSchema>;

export const productSchema = z.record(z.string(), z.unknown());

export const productResolvedSchema = z
  .object({
    categoryName: nullableText,
    unitName: nullableText,
    supplierName: nullableText,
    saleTaxName: nullableText,
    purchaseTaxName: nullableText,
    saleLedgerName: nullableText,
    purchaseLedgerName: nullableText,
    cogsLedgerName: nullableText,
    stockLedgerName: nullableText,
  })
  .partial();
export type ProductResolved = z.infer<typeof productResolvedSchema>;

export const productFormAnswerSchema = productFormOptionsSchema.extend({
  product: productSchema,
  productNumber: nullableText,
  resolved: productResolvedSchema.catch({}),
});
export type ProductFormAnswer = z.infer<typeof productFormAnswerSchema>;

export const productTranslationSchema = z.object({
  id: id.nullish().transform((value) => (value === null || value === undefined ? "" : String(value))),
  languageCode: z.string().catch(""),
  name: z
    .string()
    .nullish()
    .transform((value) => value ?? ""),
  description: z
    .string()
    .nullish()
    .transform((value) => value ?? ""),
});
export type ProductTranslation = z.infer<typeof productTranslationSchema>;

export const productTranslationsSchema = z.object({
  translations: z.array(productTranslationSchema).catch([]),
  languages: options,
});

export type ProductListParams = {
  page: number;
  pageSize: number;
  sort: string;
  direction: "asc" | "desc";
  search: string;
  filters?: string;
};

export const productKeys = {
  all: ["products"] as const,
  list: (params: ProductListParams) => ["products", params] as const,
  form: (productId: string) => recordKey("products", productId, "form"),
  formOptions: ["product-form-options"] as const,
  duplicateSource: (productId: string) => recordKey("products", productId, "duplicate-source"),
  translations: (productId: string) => recordKey("products", productId, "translations"),
};

const base = "/api/v1/products";
const encode = (value: string | number) => encodeURIComponent(String(value));

function query(params: Record<string, string | number | undefined>): string {
  const search = new URLSearchParams();
  for (const [key, value] of Object.entries(params))
    if (value !== undefined && value !== "") search.set(key, String(value));
  return search.toString();
}

export const productsQuery = (params: ProductListParams) =>
  queryOptions({
    queryKey: productKeys.list(params),
    queryFn: () => getJson(`${base}?${query(params)}`, productListSchema),
  });

export const productFormQuery = (productId: string) =>
  queryOptions({
    queryKey: productKeys.form(productId),
    queryFn: () => getJson(`${base}/${encode(productId)}/form`, productFormAnswerSchema),
  });

export const productFormOptionsQuery = () =>
  queryOptions({
    queryKey: productKeys.formOptions,
    queryFn: () => getJson(`${base}/form-options`, productFormOptionsSchema),
  });

export const productTranslationsQuery = (productId: string) =>
  queryOptions({
    queryKey: productKeys.translations(productId),
    queryFn: () => getJson(`${base}/${encode(productId)}/translations`, productTranslationsSchema),
  });

/** The product to copy and its translations, read together once. */
export const productDuplicateSourceQuery = (productId: string) =>
  queryOptions({
    queryKey: productKeys.duplicateSource(productId),
    queryFn: async () => {
      const [form, translations] = await Promise.all([
        getJson(`${base}/${encode(productId)}/form`, productFormAnswerSchema),
        getJson(`${base}/${encode(productId)}/translations`, productTranslationsSchema),
      ]);
      return { form, translations: translations.translations };
    },
    staleTime: Infinity,
    retry: false,
  });

const createdSchema = z.object({ id: id.nullish() });

/** The error of a refused product write, with its field errors for a 422. */
async function refusal(response: Response, fallback: string): Promise<FieldErrorsError> {
  const answer: unknown = await response.json().catch(() => null);
  const error = toApiError(response, answer, fallback);
  return new FieldErrorsError(
    error.message,
    response.status,
    response.status === 422 ? fieldErrorsOf(answer) : {},
  );
}

/** Creates a product; the answer's id, or null when the answer names none. */
export async function createProduct(payload: ProductPayload): Promise<string | null> {
  const response = await sendJson("POST", base, payload);
  if (!response.ok) throw await refusal(response, "Could not create the product.");
  const parsed = createdSchema.safeParse(await response.json().catch(() => undefined));
  const created = parsed.success ? parsed.data.id : null;
  return created === null || created === undefined ? null : String(created);
}

export function useUpdateProduct(productId: string) {
  return useInvalidatingMutation({
    mutationFn: async (payload: ProductPayload) => {
      const response = await sendJson("PUT", `${base}/${encode(productId)}`, payload);
      if (!response.ok) throw await refusal(response, "Could not update the product.");
    },
    invalidates: () => [productKeys.all],
  });
}

async function expectOk(response: Response, fallback: string): Promise<void> {
  if (!response.ok) throw await readApiError(response, fallback);
}

export function useDeleteProduct() {
  return useInvalidatingMutation({
    mutationFn: async (productId: string | number) =>
      expectOk(
        await apiFetch(`${base}/${encode(productId)}/delete`, { method: "DELETE" }),
        "Could not delete the product. Please try again.",
      ),
    invalidates: () => [productKeys.all],
  });
}

export function useRestoreProduct() {
  return useInvalidatingMutation({
    mutationFn: async (productId: string | number) =>
      expectOk(
        await sendJson("POST", `${base}/${encode(productId)}/restore`),
        "Could not restore the product.",
      ),
    invalidates: () => [productKeys.all],
  });
}

export function useBulkDeleteProducts() {
  return useInvalidatingMutation({
    mutationFn: async (ids: Array<string | number>) =>
      expectOk(
        await sendJson("POST", `${base}/bulk-delete`, { ids }),
        "Could not delete the selected products. Please try again.",
      ),
    invalidates: () => [productKeys.all],
  });
}

/** Puts all translation rows of a product as they stand. */
export async function putProductTranslations(
  productId: string,
  translations: ProductTranslation[],
): Promise<void> {
  await expectOk(
    await sendJson("PUT", `${base}/${encode(productId)}/translations`, { translations }),
    "Save failed",
  );
}

export function useSaveProductTranslations(productId: string) {
  return useInvalidatingMutation({
    mutationFn: (translations: ProductTranslation[]) => putProductTranslations(productId, translations),
    invalidates: () => [recordRoot("products", productId)],
  });
}

/** Sends one file as the multipart part `file` to a product's images or attachments. */
export async function uploadProductFile(
  productId: string,
  kind: "images" | "attachments",
  file: File,
): Promise<void> {
  const body = new FormData();
  body.set("file", file);
  await expectOk(
    await apiFetch(`${base}/${encode(productId)}/${kind}`, { method: "POST", body }),
    "The file could not be uploaded.",
  );
}

/** The CSV of the list with its search and sort. */
export async function fetchProductExport(params: {
  search: string;
  sort: string;
  direction: string;
}): Promise<Blob> {
  const response = await apiFetch(`/api/v1/export/product?${query(params)}`);
  if (!response.ok) throw await readApiError(response, "The export could not be made.");
  return new Blob([await response.text()], { type: "text/csv;charset=utf-8;" });
}
