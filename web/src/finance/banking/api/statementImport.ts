import { z } from "zod";
import { readApiError } from "../../../foundation/api/apiError";
import { apiFetch } from "../../../foundation/api/apiFetch";
import { parseAnswer, writeJson } from "../../../foundation/api/json";
import { downloadFile } from "../../../foundation/ui/downloadFile";

const text = z
  .string()
  .nullish()
  .transform((value) => value ?? null);
const amountValue = z
  .union([z.number(), z.string()])
  .nullish()
  .transform((value) => value ?? null);
const direction = z
  .string()
  .nullish()
  .transform((value) => value ?? null);
const balance = z.coerce
  .number()
  .nullish()
  .catch(null)
  .transform((value) => value ?? 0);

/** One previewed row, whichever mode read it. */
export type PreviewRow = {
  date: string | null;
  description: string | null;
  contraAccountName: string | null;
  contraAccount: string | null;
  amount: number | string | null;
  reference: string | null;
  debitCredit: string | null;
};

const sheetRowSchema = z
  .object({
    date: text,
    description: text,
    contraAccountName: text,
    contraAccountNumber: text,
    amount: amountValue,
    reference: text,
    debitCredit: direction,
  })
  .transform(({ contraAccountNumber, ...row }): PreviewRow => ({
    ...row,
    contraAccount: contraAccountNumber,
  }));

const uploadSchema = z.object({ rows: z.array(sheetRowSchema) });

const structuredPreviewSchema = z.object({
  format: text,
  bankName: text,
  ibanNumber: text,
  openingBalance: balance,
  closingBalance: balance,
  lines: z.array(
    z.object({
      date: text,
      description: text,
      contraAccountName: text,
      contraAccount: text,
      amount: amountValue,
      reference: text,
      debitCredit: direction,
    }),
  ),
});
export type StructuredPreview = z.infer<typeof structuredPreviewSchema>;

const count = z.coerce.number().catch(0);
const commitSchema = z.object({
  imported: count,
  skipped: count,
  autoPaid: count.optional().transform((value) => value ?? 0),
  bankStatementIds: z.array(z.union([z.number(), z.string()]).transform(String)).catch([]),
});
export type ImportCommitted = z.infer<typeof commitSchema>;

export const fileField = "import_bank_statements";

async function postForm<S extends z.ZodType>(path: string, form: FormData, schema: S, fallback: string) {
  const response = await apiFetch(path, { method: "POST", body: form });
  if (!response.ok) throw await readApiError(response, fallback);
  return parseAnswer(schema, await response.json().catch(() => undefined), response.status);
}

export const downloadImportTemplate = (format: "xlsx" | "csv") =>
  downloadFile(`/api/v1/bank-statements/import/sample?format=${format}`, `bank-statement-template.${format}`);

export function uploadSpreadsheet(file: File) {
  const form = new FormData();
  form.set(fileField, file);
  return postForm("/api/v1/bank-statements/import/upload", form, uploadSchema, "Upload failed");
}

export function previewStructured(file: File, format: string) {
  const form = new FormData();
  form.set(fileField, file);
  form.set("format", format);
  return postForm(
    "/api/v1/bank-statements/structured-import/preview",
    form,
    structuredPreviewSchema,
    "Could not parse the file",
  );
}

export type CommitChoices = { autoRegisterPayment: boolean; sendPaymentConfirmation: boolean };

/** The spreadsheet commit sends no file: the service keeps the last upload for it. */
export const commitSpreadsheet = (choices: CommitChoices) =>
  writeJson("POST", "/api/v1/bank-statements/import/commit", choices, commitSchema);

export function commitStructured(file: File, format: string, choices: CommitChoices) {
  const form = new FormData();
  form.set(fileField, file);
  form.set("format", format);
  form.set("autoRegisterPayment", choices.autoRegisterPayment ? "1" : "0");
  form.set("sendPaymentConfirmation", choices.sendPaymentConfirmation ? "1" : "0");
  return postForm("/api/v1/bank-statements/structured-import/commit", form, commitSchema, "Import failed");
}
