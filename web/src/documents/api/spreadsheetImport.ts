import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { ApiRequestError, readApiError } from "../../foundation/api/apiError";
import { apiFetch } from "../../foundation/api/apiFetch";
import { getJson, parseAnswer, sendJson } from "../../foundation/api/json";
import { translate } from "../../foundation/i18n/i18n";
import { fileNameFromContentDisposition, saveBlob } from "../../foundation/ui/downloadFile";
import type { ColumnMapping, ImportInspection } from "../../foundation/ui/columnMapping/columnMapping";
import { defaultTemplateName, isOwnPath } from "../import/model/importAddress";

const servicePath = z.string();

export const importConfigSchema = z.object({
  pageTitle: z.string().catch(""),
  exportSampleUrl: servicePath,
  fieldName: z.string().min(1),
  inspectUrl: servicePath,
  fileUploadUrl: servicePath,
  exchangeUrl: servicePath,
  columnHeaders: z.record(z.string(), z.string()).catch({}),
});
export type ImportConfig = z.infer<typeof importConfigSchema>;

const inspectionSchema = z.object({
  headers: z.array(
    z
      .string()
      .nullable()
      .transform((text) => text ?? ""),
  ),
  samples: z.array(z.array(z.unknown().transform((cell) => (cell === null ? "" : String(cell))))).catch([]),
  fields: z.record(z.string(), z.string()),
  suggested: z.array(z.string().nullable()).catch([]),
});
export type ImportInspectionAnswer = ImportInspection & { suggested: ColumnMapping };

const uploadSchema = z.object({
  lastRow: z
    .record(z.string(), z.unknown())
    .nullish()
    .transform((row) => row ?? null),
  error: z
    .string()
    .nullish()
    .transform((text) => text ?? null),
  msg: z
    .string()
    .nullish()
    .transform((text) => text ?? null),
  unmatchedHeaders: z
    .array(z.string())
    .nullish()
    .transform((list) => list ?? []),
});
export type ImportUploadAnswer = z.infer<typeof uploadSchema>;

const exchangeSchema = z.object({
  msg: z
    .string()
    .nullish()
    .transform((text) => text ?? null),
  redirect: z
    .string()
    .nullish()
    .transform((text) => text ?? null),
});
export type ImportExchangeAnswer = z.infer<typeof exchangeSchema>;

export const importKeys = { config: (type: string) => ["import-config", type] as const };

/** The configuration refuses any address that is not a path on the service. */
async function fetchImportConfig(type: string): Promise<ImportConfig> {
  const config = await getJson(`/api/v1/import/${encodeURIComponent(type)}/config`, importConfigSchema);
  const addresses = [config.exportSampleUrl, config.inspectUrl, config.fileUploadUrl, config.exchangeUrl];
  if (!addresses.every(isOwnPath)) {
    throw new ApiRequestError(
      translate(
        "label.import_config_foreign_address",
        "The import configuration names an address outside the service, so it was not used.",
      ),
      0,
    );
  }
  return config;
}

export const importConfigQuery = (type: string) =>
  queryOptions({ queryKey: importKeys.config(type), queryFn: () => fetchImportConfig(type) });

/** Fetches the template and saves it under the answer's file name, else "import-template.xlsx". */
export async function downloadImportTemplate(config: ImportConfig): Promise<void> {
  const response = await apiFetch(config.exportSampleUrl);
  if (!response.ok) throw await readApiError(response);
  const name =
    fileNameFromContentDisposition(response.headers.get("Content-Disposition")) ?? defaultTemplateName;
  saveBlob(await response.blob(), name);
}

async function postForm<S extends z.ZodType>(path: string, form: FormData, schema: S, fallback: string) {
  const response = await apiFetch(path, { method: "POST", body: form });
  if (!response.ok) throw await readApiError(response, fallback);
  return parseAnswer(schema, await response.json().catch(() => undefined), response.status);
}

export async function inspectImportFile(config: ImportConfig, file: File): Promise<ImportInspectionAnswer> {
  const form = new FormData();
  form.append(config.fieldName, file, file.name);
  return postForm(config.inspectUrl, form, inspectionSchema, "Could not read the file");
}

export function uploadImportFile(
  config: ImportConfig,
  file: File,
  mapping: ColumnMapping,
  listId: string | undefined,
): Promise<ImportUploadAnswer> {
  const form = new FormData();
  form.append(config.fieldName, file, file.name);
  if (listId !== undefined && listId !== "") form.append("listId", listId);
  form.append("mapping", JSON.stringify(mapping));
  return postForm(config.fileUploadUrl, form, uploadSchema, "Upload failed");
}

export async function runImport(config: ImportConfig): Promise<ImportExchangeAnswer> {
  const response = await sendJson("POST", config.exchangeUrl, {});
  if (!response.ok) throw await readApiError(response, "Import failed");
  return parseAnswer(exchangeSchema, await response.json().catch(() => undefined), response.status);
}
