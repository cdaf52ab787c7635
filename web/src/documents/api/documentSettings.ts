import { queryOptions, type QueryKey } from "@tanstack/react-query";
import { z } from "zod";
import { readApiError } from "../../foundation/api/apiError";
import { apiSession } from "../../foundation/api/apiSession";
import { writeWithFieldErrors } from "../../foundation/api/fieldErrors";
import { getJson, sendJson, useInvalidatingMutation } from "../../foundation/api/json";
import { clearCompanyReferenceCache } from "../../foundation/api/referenceCache";
import type { TermRecord } from "../settings/model/termForms";

/** One collection of document settings: its address, the key of one record in an answer and its query keys. */
export type SettingsCollection = {
  path: string;
  recordKey: "term" | "sequence" | "unit" | "status";
  listKey: string;
  recordQueryKey: string;
  formOptionsKey: string | null;
  /** A collection that the service's reference cache does not cover but the editor's form configuration shows. */
  inFormConfig: boolean;
};

export const paymentTermsCollection: SettingsCollection = {
  path: "/api/v1/payment-terms",
  recordKey: "term",
  listKey: "payment-terms",
  recordQueryKey: "payment-term",
  formOptionsKey: "payment-terms-form-options",
  inFormConfig: false,
};
export const deliveryTermsCollection: SettingsCollection = {
  path: "/api/v1/delivery-terms",
  recordKey: "term",
  listKey: "delivery-terms",
  recordQueryKey: "delivery-term",
  formOptionsKey: "delivery-terms-form-options",
  inFormConfig: false,
};
export const documentTermsCollection: SettingsCollection = {
  path: "/api/v1/document-terms",
  recordKey: "term",
  listKey: "document-terms",
  recordQueryKey: "document-term",
  formOptionsKey: "document-terms-form-options",
  inFormConfig: false,
};
export const sequenceNumbersCollection: SettingsCollection = {
  path: "/api/v1/sequence-numbers",
  recordKey: "sequence",
  listKey: "sequence-numbers",
  recordQueryKey: "sequence-number",
  formOptionsKey: "sequence-number-form-options",
  inFormConfig: true,
};
export const unitsCollection: SettingsCollection = {
  path: "/api/v1/units",
  recordKey: "unit",
  listKey: "units",
  recordQueryKey: "unit",
  formOptionsKey: null,
  inFormConfig: false,
};
export const workflowStatusesCollection: SettingsCollection = {
  path: "/api/v1/workflow-statuses",
  recordKey: "status",
  listKey: "workflow-statuses",
  recordQueryKey: "workflow-status",
  formOptionsKey: null,
  inFormConfig: true,
};

const idSchema = z.union([z.string(), z.number()]);
export const settingsRecordSchema = z.looseObject({ id: idSchema });
const option = z.object({ value: z.string(), label: z.string() });
const labels = z.record(z.string(), z.string());

export const settingsListSchema = z.looseObject({
  rows: z.array(settingsRecordSchema).default([]),
  pagination: z.object({ page: z.number(), pageSize: z.number(), total: z.number() }).optional(),
  sortState: z.object({ sort: z.string(), direction: z.enum(["asc", "desc"]) }).optional(),
  search: z.string().optional(),
  documentTypes: z.array(z.string()).optional(),
  docTypeLabels: labels.optional(),
  typeLabels: labels.optional(),
});
export type SettingsList = z.infer<typeof settingsListSchema>;

export const settingsFormOptionsSchema = z.looseObject({
  documentTypes: z.array(z.string()).default([]),
  languages: z.array(option).default([]),
  docTypeLabels: labels.default({}),
  sequenceTypes: z.array(z.string()).default([]),
  formatOptions: z.array(option).default([]),
  resetPeriods: labels.default({}),
});
export type SettingsFormOptions = z.infer<typeof settingsFormOptionsSchema>;

/** The keys of the editor's form configuration, which offers terms, units, sequences and statuses. */
export const formConfigKeys: QueryKey[] = [["document-form-config"], ["document-form-config-workflow"]];

const at = (collection: SettingsCollection, id: string | number) =>
  `${collection.path}/${encodeURIComponent(String(id))}`;

export const settingsListQuery = (
  collection: SettingsCollection,
  params: Record<string, string | number> | null,
) =>
  queryOptions({
    queryKey: params === null ? [collection.listKey] : [collection.listKey, params],
    queryFn: () => {
      const query =
        params === null
          ? ""
          : `?${new URLSearchParams(Object.entries(params).map(([key, value]) => [key, String(value)])).toString()}`;
      return getJson(`${collection.path}${query}`, settingsListSchema);
    },
  });

export const settingsRecordQuery = (collection: SettingsCollection, id: string) =>
  queryOptions({
    queryKey: [collection.recordQueryKey, id],
    queryFn: async () => {
      const answer = await getJson(
        at(collection, id),
        z.looseObject({ [collection.recordKey]: settingsRecordSchema }),
      );
      return answer[collection.recordKey] as TermRecord;
    },
  });

export const settingsFormOptionsQuery = (collection: SettingsCollection) =>
  queryOptions({
    queryKey: [collection.formOptionsKey ?? `${collection.listKey}-form-options`],
    queryFn: () => getJson(`${collection.path}/form-options`, settingsFormOptionsSchema),
  });

/**
 * Clears the company's cached form configuration after a write to a collection it shows but the
 * reference cache does not watch, so the editor offers the change at once.
 */
export async function clearCachedFormConfig(): Promise<void> {
  const company = apiSession().companyId();
  if (company) await clearCompanyReferenceCache(company);
}

function invalidatedBy(collection: SettingsCollection, id: string | null): QueryKey[] {
  return [
    [collection.listKey],
    ...(id === null ? [] : [[collection.recordQueryKey, id]]),
    ...(collection.formOptionsKey === null ? [] : [[collection.formOptionsKey]]),
    ...formConfigKeys,
  ];
}

export function useSaveSettingsRecord(collection: SettingsCollection, id: string | null) {
  return useInvalidatingMutation({
    mutationFn: async (body: unknown) => {
      const answer =
        id === null
          ? await writeWithFieldErrors("POST", collection.path, body, z.unknown())
          : await writeWithFieldErrors("PUT", at(collection, id), body, z.unknown());
      if (collection.inFormConfig) await clearCachedFormConfig();
      return answer;
    },
    invalidates: () => invalidatedBy(collection, id),
  });
}

export function useDeleteSettingsRecord(collection: SettingsCollection) {
  return useInvalidatingMutation({
    mutationFn: async (id: string | number) => {
      const response = await sendJson("DELETE", at(collection, id));
      if (!response.ok) throw await readApiError(response);
      if (collection.inFormConfig) await clearCachedFormConfig();
    },
    invalidates: () => invalidatedBy(collection, null),
  });
}
