import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { readApiError } from "../../foundation/api/apiError";
import { apiFetch } from "../../foundation/api/apiFetch";
import { getJson, parseAnswer, sendJson, useInvalidatingMutation } from "../../foundation/api/json";

const id = z.union([z.string(), z.number()]);
const mergeField = z.union([z.string(), z.object({ label: z.string(), value: z.string() })]);

export const emailDesignSchema = z.object({
  id,
  name: z
    .string()
    .nullish()
    .transform((value) => value ?? ""),
  designType: z
    .string()
    .nullish()
    .transform((value) => value ?? null),
  editorContent: z.unknown().optional(),
});
export type EmailDesign = z.infer<typeof emailDesignSchema>;

export const emailDesignSummarySchema = z.object({
  id,
  name: z.string().nullish(),
  designType: z.string().nullish(),
  themeName: z.string().nullish(),
  createdBy: z.string().nullish(),
  createdOn: z.string().nullish(),
});
export type EmailDesignSummary = z.infer<typeof emailDesignSummarySchema>;

const option = z.object({ value: z.string(), label: z.string() });

export const emailDesignListSchema = z.object({
  rows: z.array(emailDesignSummarySchema),
  pagination: z.object({ page: z.number(), pageSize: z.number(), total: z.number() }),
  locale: z.string().nullish(),
  languageOptions: z.array(option).catch([]),
});
export type EmailDesignList = z.infer<typeof emailDesignListSchema>;

export const emailEditorConfigSchema = z.object({
  labels: z.record(z.string(), z.string()).catch({}),
  placeholders: z.record(z.string(), z.array(mergeField)).catch({}),
  companyTemplates: z.array(z.object({ id, name: z.string() })).catch([]),
  ownerContactEmail: z
    .string()
    .nullish()
    .transform((value) => value ?? null),
});
export type EmailEditorConfig = z.infer<typeof emailEditorConfigSchema>;

export type EmailDesignListParams = {
  page: number;
  pageSize: number;
  sort: string;
  direction: "asc" | "desc";
  search: string;
  locale?: string;
  designType?: string;
};

export const emailDesignKeys = {
  all: ["email-designs"] as const,
  list: (params: EmailDesignListParams) => ["email-designs", params] as const,
  design: (designId: string) => ["email-design", designId] as const,
  templateChoices: (locale: string) => ["email-design-template-choices", locale] as const,
  editorConfig: ["email-editor-config"] as const,
};

const base = "/api/v1/email-designs";

function listPath(params: Record<string, string | number | undefined>): string {
  const query = new URLSearchParams();
  for (const [key, value] of Object.entries(params))
    if (value !== undefined && value !== "") query.set(key, String(value));
  return `${base}?${query.toString()}`;
}

export const emailDesignsQuery = (params: EmailDesignListParams) =>
  queryOptions({
    queryKey: emailDesignKeys.list(params),
    queryFn: () =>
      getJson(
        listPath({ ...params, search: params.search, locale: params.locale, designType: params.designType }),
        emailDesignListSchema,
      ),
  });

export const templateChoicesQuery = (locale: string) =>
  queryOptions({
    queryKey: emailDesignKeys.templateChoices(locale),
    queryFn: async () =>
      (await getJson(listPath({ designType: "template", locale, pageSize: 250 }), emailDesignListSchema))
        .rows,
  });

export const emailDesignQuery = (designId: string) =>
  queryOptions({
    queryKey: emailDesignKeys.design(designId),
    queryFn: () => getJson(`${base}/${encodeURIComponent(designId)}`, emailDesignSchema),
    // Each opening of the designer starts from the stored design.
    staleTime: 0,
    gcTime: 0,
  });

export const emailEditorConfigQuery = () =>
  queryOptions({
    queryKey: emailDesignKeys.editorConfig,
    queryFn: () => getJson("/api/v1/email-editor/config", emailEditorConfigSchema),
  });

export type NewEmailDesign = { name: string; designType: string; languageCode: string; themeId?: string };

async function createEmailDesign(input: NewEmailDesign): Promise<EmailDesignSummary> {
  const form = new FormData();
  form.set("name", input.name);
  form.set("designType", input.designType);
  form.set("languageCode", input.languageCode);
  if (input.themeId !== undefined && input.themeId !== "") form.set("themeId", input.themeId);
  const response = await apiFetch(base, { method: "POST", body: form });
  if (!response.ok) throw await readApiError(response);
  return parseAnswer(emailDesignSummarySchema, await response.json().catch(() => undefined), response.status);
}

export function useCreateEmailDesign() {
  return useInvalidatingMutation({ mutationFn: createEmailDesign, invalidates: () => [emailDesignKeys.all] });
}

export function useDuplicateEmailDesign() {
  return useInvalidatingMutation({
    mutationFn: async (designId: string | number) => {
      const response = await sendJson("POST", `${base}/${designId}/duplicate`);
      if (!response.ok) throw await readApiError(response);
    },
    invalidates: () => [emailDesignKeys.all],
  });
}

export function useDeleteEmailDesign() {
  return useInvalidatingMutation({
    mutationFn: async (designId: string | number) => {
      const response = await sendJson("DELETE", `${base}/${designId}`);
      if (!response.ok) throw await readApiError(response);
    },
    invalidates: () => [emailDesignKeys.all],
  });
}

/** A design's content as the designer loads it: stored as an object or as JSON text, or none. */
export function parseEditorContent(content: unknown): Record<string, unknown> | null {
  let value = content;
  if (typeof value === "string") {
    if (value.trim() === "") return null;
    try {
      value = JSON.parse(value);
    } catch {
      return null;
    }
  }
  return value !== null && typeof value === "object" && !Array.isArray(value)
    ? (value as Record<string, unknown>)
    : null;
}
