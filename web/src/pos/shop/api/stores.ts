import { queryOptions, useQueryClient } from "@tanstack/react-query";
import { z } from "zod";
import { readApiError } from "../../../foundation/api/apiError";
import { apiFetch } from "../../../foundation/api/apiFetch";
import { writeWithFieldErrors } from "../../../foundation/api/fieldErrors";
import {
  getJson,
  parseAnswer,
  sendJson,
  useInvalidatingMutation,
  writeJson,
} from "../../../foundation/api/json";
import type { StoreTheme } from "../model/theme";
import { useGuardedMutation } from "../../../foundation/actions/useGuardedMutation";

const text = z
  .string()
  .nullish()
  .transform((value) => value ?? null);
const labels = z.record(z.string(), z.string()).catch({});

export const storeRowSchema = z.object({
  id: z.union([z.number(), z.string()]).transform(String),
  siteName: text,
  siteTitle: text,
  slug: text,
  language: text,
  currency: text,
  url: text,
  storeAddress: text,
});
export type StoreRow = z.infer<typeof storeRowSchema>;

const themeSchema: z.ZodType<StoreTheme> = z.object({
  key: z.string(),
  name: z.string().catch(""),
  mode: z.string().catch("light"),
  bestFor: z.string().catch(""),
  description: z.string().catch(""),
  fonts: z
    .object({ heading: z.string().catch(""), body: z.string().catch("") })
    .catch({ heading: "", body: "" }),
  palette: z.record(z.string(), z.string()).catch({}),
  onPrimary: z.string().catch(""),
  shape: z.record(z.string(), z.string().nullish()).catch({}),
});

export const storeOptionsShape = {
  languageOptions: labels,
  currencyOptions: labels,
  templateOptions: labels,
  fontOptions: labels,
  finalOrderDocumentOptions: labels,
  finialOrderDocumentStatusOptions: labels,
  productSortOptions: labels,
  countryOptions: z.array(z.object({ value: z.string(), label: z.string() })).catch([]),
  themeOptions: z.array(themeSchema).catch([]),
  themeFontsUrl: text.catch(null),
  storeHostSuffix: text.catch(null),
};
export const storeOptionsSchema = z.object(storeOptionsShape);
export type StoreOptions = z.infer<typeof storeOptionsSchema>;

/** The store as the service answers it; the form reads its fields one by one. */
export const storeRecordSchema = z.looseObject({
  id: z.union([z.number(), z.string()]).transform(String),
  url: text,
  storeAddress: text,
  siteLogoUrl: text,
  dealImageUrl: text,
});
export type StoreRecord = z.infer<typeof storeRecordSchema>;

const listSchema = z.object({ stores: z.array(storeRowSchema) });
const loadSchema = z.object({ store: storeRecordSchema, ...storeOptionsShape });
const createdSchema = z.looseObject({ id: z.union([z.number(), z.string()]).nullish() });
const slugSchema = z.object({ available: z.boolean(), reason: text });
const uploadSchema = z.object({ name: z.string(), url: text.catch(null) });
const designSchema = z.object({ design: z.record(z.string(), z.string().nullish()) });

export const storeKeys = {
  list: () => ["stores"] as const,
  detail: (id: string) => ["store", id] as const,
  formOptions: () => ["store", "form-options"] as const,
};

export const storesQuery = () =>
  queryOptions({
    queryKey: storeKeys.list(),
    queryFn: async () => (await getJson("/api/v1/stores", listSchema)).stores,
  });

export const storeQuery = (id: string) =>
  queryOptions({
    queryKey: storeKeys.detail(id),
    queryFn: () => getJson(`/api/v1/stores/${encodeURIComponent(id)}`, loadSchema),
  });

export const storeFormOptionsQuery = () =>
  queryOptions({
    queryKey: storeKeys.formOptions(),
    queryFn: () => getJson("/api/v1/stores/form-options", storeOptionsSchema),
  });

/** Creates a store; the answer's id, or null when the service named none. */
export function useCreateStore() {
  return useInvalidatingMutation({
    mutationFn: async (body: Record<string, unknown>) => {
      const answer = await writeWithFieldErrors("POST", "/api/v1/stores", body, createdSchema);
      return answer.id === null || answer.id === undefined ? null : String(answer.id);
    },
    invalidates: () => [storeKeys.list()],
  });
}

export function useSaveStore(id: string) {
  return useInvalidatingMutation({
    mutationFn: async (body: Record<string, unknown>) => {
      await writeWithFieldErrors("PUT", `/api/v1/stores/${encodeURIComponent(id)}`, body, z.unknown());
    },
    invalidates: () => [storeKeys.list(), storeKeys.detail(id)],
  });
}

export function useDeleteStore() {
  return useInvalidatingMutation({
    mutationFn: async (id: string) => {
      const response = await sendJson("DELETE", `/api/v1/stores/${encodeURIComponent(id)}`);
      if (!response.ok) throw await readApiError(response);
    },
    invalidates: () => [storeKeys.list()],
  });
}

export function checkSlug(slug: string, storeId: string | null) {
  return writeJson("POST", "/api/v1/stores/slug-check", { slug, storeId: storeId ?? "" }, slugSchema);
}

async function upload(path: string, form: FormData) {
  const response = await apiFetch(path, { method: "POST", body: form });
  if (!response.ok) throw await readApiError(response);
  return parseAnswer(uploadSchema, await response.json().catch(() => undefined), response.status);
}

/** Uploads the logo or the deal image of a store. */
export function uploadStoreImage(storeId: string, field: "siteLogo" | "dealImage", file: File) {
  const form = new FormData();
  form.append("file", file);
  form.append("field", field);
  return upload(`/api/v1/stores/${encodeURIComponent(storeId)}/logo-upload`, form);
}

export function uploadCarouselImage(storeId: string, slot: number, file: File) {
  const form = new FormData();
  form.append("file", file);
  form.append("slot", String(slot));
  return upload(`/api/v1/stores/${encodeURIComponent(storeId)}/carousel-upload`, form);
}

/** Resets one colour (or all with "") to the theme's; the service's design as the answer. */
export function useResetDesign(storeId: string) {
  const queryClient = useQueryClient();
  return useGuardedMutation({
    mutationFn: async (type: string) =>
      (
        await writeJson(
          "POST",
          `/api/v1/stores/${encodeURIComponent(storeId)}/reset-design`,
          { type },
          designSchema,
        )
      ).design,
    onSuccess: () => queryClient.invalidateQueries({ queryKey: storeKeys.detail(storeId) }),
  });
}
