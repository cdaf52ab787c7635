import { useQueryClient } from "@tanstack/react-query";
import { z } from "zod";
import { readApiError } from "../../../foundation/api/apiError";
import { apiFetch } from "../../../foundation/api/apiFetch";
import { parseAnswer } from "../../../foundation/api/json";
import type { ColumnMapping, ImportInspection } from "../../../foundation/ui/columnMapping/columnMapping";
import type { BillImportChoices } from "../model/billImportSteps";
import { useGuardedMutation } from "../../../foundation/actions/useGuardedMutation";

const amount = z.union([z.number(), z.string()]).transform(String);

const inspectionSchema = z.object({
  headers: z.array(
    z
      .string()
      .nullable()
      .transform((heading) => heading ?? ""),
  ),
  samples: z.array(z.array(z.unknown().transform((cell) => (cell === null ? "" : String(cell))))).catch([]),
  fields: z.record(z.string(), z.string()),
  suggested: z.array(z.string().nullable()).catch([]),
});
export type BillsInspection = ImportInspection & { suggested: ColumnMapping };

export const billStatuses = ["new", "duplicate", "paid", "credit", "currency"] as const;

const previewSchema = z.object({
  mode: z.enum(["history", "open"]),
  billCount: z.number(),
  counts: z.object({ new: z.number() }).catchall(z.number()),
  amountToImport: amount,
  currency: z.string().catch(""),
  dateOrder: z.enum(["dmy", "mdy"]),
  dateOrderGuessed: z.boolean().catch(false),
  hasAmountDue: z.boolean().catch(false),
  newSuppliers: z.array(z.string()).catch([]),
  problems: z.array(z.string()).catch([]),
  listed: z.number(),
  bills: z.array(
    z.object({
      supplier: z.string(),
      supplierIsNew: z.boolean().catch(false),
      billNumber: z.string().catch(""),
      date: z.string().nullish(),
      total: amount,
      amountToImport: amount,
      status: z.enum(billStatuses),
      warnings: z.array(z.string()).catch([]),
    }),
  ),
});
export type BillsPreview = z.infer<typeof previewSchema>;

const resultSchema = z.object({
  created: z.number(),
  suppliersCreated: z.number().catch(0),
  skipped: z.number().catch(0),
});
export type BillsImportResult = z.infer<typeof resultSchema>;

const base = "/api/v1/purchases/import-bills";

async function postForm<S extends z.ZodType>(path: string, form: FormData, schema: S, fallback: string) {
  const response = await apiFetch(path, { method: "POST", body: form });
  if (!response.ok) throw await readApiError(response, fallback);
  return parseAnswer(schema, await response.json().catch(() => undefined), response.status);
}

/** The form of the preview and of the import: the file with the choices made on the way. */
function choicesForm(file: File, choices: BillImportChoices): FormData {
  const form = new FormData();
  form.append("file", file, file.name);
  form.append("mapping", JSON.stringify(choices.mapping));
  form.append("mode", choices.mode ?? "history");
  form.append("amountsIncludeTax", choices.amountsIncludeTax ? "1" : "0");
  form.append("dateOrder", choices.dateOrder);
  return form;
}

export function inspectBillsFile(file: File): Promise<BillsInspection> {
  const form = new FormData();
  form.append("file", file, file.name);
  return postForm(`${base}/inspect`, form, inspectionSchema, "Could not read the file");
}

export function previewBills(file: File, choices: BillImportChoices): Promise<BillsPreview> {
  return postForm(`${base}/preview`, choicesForm(file, choices), previewSchema, "Could not read the bills");
}

/** Imports the bills; the document lists and records load again afterwards. */
export function useImportBills() {
  const queryClient = useQueryClient();
  return useGuardedMutation({
    mutationFn: ({ file, choices }: { file: File; choices: BillImportChoices }) =>
      postForm(base, choicesForm(file, choices), resultSchema, "The import failed — nothing was saved."),
    onSuccess: () => queryClient.invalidateQueries({ queryKey: ["documents"] }),
  });
}
