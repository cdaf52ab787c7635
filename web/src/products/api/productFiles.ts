import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { readApiError } from "../../foundation/api/apiError";
import { apiFetch } from "../../foundation/api/apiFetch";
import { getJson, useInvalidatingMutation } from "../../foundation/api/json";
import { recordKey, recordRoot } from "../../foundation/api/recordKeys";
import { uploadProductFile } from "./products";

const id = z.union([z.string(), z.number()]);
const text = z
  .string()
  .nullish()
  .transform((value) => value ?? null);

export const productFileSchema = z.object({
  id,
  url: text,
  name: text,
  originalFileName: text,
  mimeType: text,
  fileSize: z.union([z.number(), z.string()]).nullish(),
  createdOn: text,
});
export type ProductFile = z.infer<typeof productFileSchema>;

const fileListSchema = z.object({ rows: z.array(productFileSchema).catch([]) });

export type ProductFileKind = "images" | "attachments";

const singleOf = (kind: ProductFileKind) => (kind === "images" ? "product-images" : "product-attachments");

export const productFileKeys = {
  list: (kind: ProductFileKind, productId: string) => recordKey("products", productId, kind),
};

export const productFilesQuery = (kind: ProductFileKind, productId: string) =>
  queryOptions({
    queryKey: productFileKeys.list(kind, productId),
    queryFn: async () =>
      (await getJson(`/api/v1/products/${encodeURIComponent(productId)}/${kind}`, fileListSchema)).rows,
  });

export function useUploadProductFile(kind: ProductFileKind, productId: string) {
  return useInvalidatingMutation({
    mutationFn: (file: File) => uploadProductFile(productId, kind, file),
    invalidates: () => [recordRoot("products", productId)],
  });
}

export function useDeleteProductFile(kind: ProductFileKind, productId: string) {
  return useInvalidatingMutation({
    mutationFn: async (fileId: string | number) => {
      const response = await apiFetch(`/api/v1/${singleOf(kind)}/${encodeURIComponent(String(fileId))}`, {
        method: "DELETE",
      });
      if (!response.ok) throw await readApiError(response, "The file could not be deleted.");
    },
    invalidates: () => [productFileKeys.list(kind, productId)],
  });
}
