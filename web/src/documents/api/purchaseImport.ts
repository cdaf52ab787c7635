import { z } from "zod";
import { toApiError } from "../../foundation/api/apiError";
import { apiFetch } from "../../foundation/api/apiFetch";
import { translate } from "../../foundation/i18n/i18n";

export type PurchaseImportKind = "pdf" | "ubl";

/** A PDF by its type or, when the type is missing or generic, by its name ending in ".pdf" in any case. */
export function purchaseImportKind(file: { type: string; name: string }): PurchaseImportKind {
  return file.type === "application/pdf" || file.name.toLowerCase().endsWith(".pdf") ? "pdf" : "ubl";
}

const importAnswerSchema = z.object({
  id: z.coerce.number(),
  existing: z.boolean().catch(false),
  status: z
    .string()
    .nullish()
    .transform((value) => value ?? null),
  warnings: z.array(z.string()).catch([]),
});
export type PurchaseImportAnswer = z.infer<typeof importAnswerSchema>;

function fallbackMessage(kind: PurchaseImportKind): string {
  return kind === "pdf"
    ? translate("label.pdf_import_failed", "Could not read the PDF invoice.")
    : translate("label.ubl_import_failed", "Could not import the UBL file.");
}

/** Sends a supplier's file as the multipart field `file`; a failed answer or one without `id` fails. */
export async function importPurchaseFile(
  file: File,
): Promise<PurchaseImportAnswer & { kind: PurchaseImportKind }> {
  const kind = purchaseImportKind(file);
  const form = new FormData();
  form.append("file", file, file.name);
  const response = await apiFetch(`/api/v1/purchases/${kind === "pdf" ? "import-pdf" : "import-ubl"}`, {
    method: "POST",
    body: form,
  });
  const body: unknown = await response.json().catch(() => null);
  const parsed = importAnswerSchema.safeParse(body);
  if (!response.ok || !parsed.success) throw toApiError(response, body, fallbackMessage(kind));
  return { ...parsed.data, kind };
}

/** Sends a supplier's structured e-invoice (UBL/Peppol XML or GST JSON) to become a purchase. */
export async function importEInvoice(file: File): Promise<PurchaseImportAnswer> {
  const form = new FormData();
  form.append("file", file, file.name);
  const response = await apiFetch("/api/v1/purchases/import-ubl", { method: "POST", body: form });
  const body: unknown = await response.json().catch(() => null);
  const parsed = importAnswerSchema.safeParse(body);
  if (!response.ok || !parsed.success) throw toApiError(response, body);
  return parsed.data;
}
