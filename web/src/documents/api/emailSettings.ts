import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { readApiError } from "../../foundation/api/apiError";
import { getJson, sendJson, useInvalidatingMutation, writeJson } from "../../foundation/api/json";
import { clearCachedFormConfig, formConfigKeys } from "./documentSettings";

const option = z.object({ value: z.string(), label: z.string() });
const text = z
  .string()
  .nullish()
  .transform((value) => value ?? "");

export const emailSettingSchema = z.looseObject({
  id: z.union([z.string(), z.number()]),
  name: text,
  documentType: text,
  languageCode: text,
  subject: text,
  message: text,
  isDefault: z.boolean().catch(false),
  emailTemplateDesignId: z
    .union([z.string(), z.number()])
    .nullish()
    .transform((value) => (value === null || value === undefined ? "" : String(value))),
  isSystem: z.boolean().catch(false),
});
export type EmailSetting = z.infer<typeof emailSettingSchema>;

const choices = {
  docTypeLabels: z.record(z.string(), z.string()).default({}),
  languageOptions: z.array(option).default([]),
  emailDesignOptions: z.array(option).default([]),
};

export const emailSettingsListSchema = z.object({
  rows: z.array(emailSettingSchema).default([]),
  pagination: z.object({ page: z.number(), pageSize: z.number(), total: z.number() }).optional(),
  sortState: z.object({ sort: z.string(), direction: z.enum(["asc", "desc"]) }).optional(),
  search: z.string().optional(),
  ...choices,
});
export type EmailSettingsList = z.infer<typeof emailSettingsListSchema>;

export const emailSettingAnswerSchema = z.object({
  setting: emailSettingSchema.nullish(),
  isSystem: z.boolean().catch(false),
  ...choices,
});
export type EmailSettingAnswer = z.infer<typeof emailSettingAnswerSchema>;

/** The fields of a setting as the form edits and sends them. */
export type EmailSettingFields = {
  name: string;
  documentType: string;
  languageCode: string;
  subject: string;
  message: string;
  isDefault: boolean;
  emailTemplateDesignId: string;
};

export const emptyEmailSetting: EmailSettingFields = {
  name: "",
  documentType: "",
  languageCode: "",
  subject: "",
  message: "",
  isDefault: false,
  emailTemplateDesignId: "",
};

const base = "/api/v1/email-settings";
const at = (id: string | number) => `${base}/${encodeURIComponent(String(id))}`;

export const emailSettingsKeys = {
  list: (params: Record<string, string | number>) => ["email-settings", params] as const,
  options: ["email-settings-options"] as const,
  record: (id: string) => ["email-setting", id] as const,
};

export const emailSettingsQuery = (params: Record<string, string | number>) =>
  queryOptions({
    queryKey: emailSettingsKeys.list(params),
    queryFn: () =>
      getJson(
        `${base}?${new URLSearchParams(Object.entries(params).map(([key, value]) => [key, String(value)])).toString()}`,
        emailSettingsListSchema,
      ),
  });

/** The choices for a new setting: the unparameterised list's answer, with no setting. */
export const emailSettingOptionsQuery = () =>
  queryOptions({
    queryKey: emailSettingsKeys.options,
    queryFn: async (): Promise<EmailSettingAnswer> => {
      const list = await getJson(base, emailSettingsListSchema);
      return { ...list, setting: null, isSystem: false };
    },
  });

export const emailSettingQuery = (id: string) =>
  queryOptions({
    queryKey: emailSettingsKeys.record(id),
    queryFn: () => getJson(at(id), emailSettingAnswerSchema),
  });

export function useSaveEmailSetting(id: string | null) {
  return useInvalidatingMutation({
    mutationFn: async (fields: EmailSettingFields) => {
      await writeJson(id === null ? "POST" : "PUT", id === null ? base : at(id), fields, z.unknown());
      await clearCachedFormConfig();
    },
    invalidates: () => [
      ["email-settings"],
      ...(id === null ? [] : [emailSettingsKeys.record(id)]),
      ...formConfigKeys,
    ],
  });
}

export function useDeleteEmailSetting() {
  return useInvalidatingMutation({
    mutationFn: async (id: string | number) => {
      const response = await sendJson("DELETE", at(id));
      if (!response.ok) throw await readApiError(response);
      await clearCachedFormConfig();
    },
    invalidates: () => [["email-settings"], ...formConfigKeys],
  });
}
