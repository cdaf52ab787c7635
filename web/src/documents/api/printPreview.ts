import { translate } from "../../foundation/i18n/i18n";
import { readApiError } from "../../foundation/api/apiError";
import { sendJson } from "../../foundation/api/json";
import { blobOfKind } from "../../foundation/ui/downloadFile";

/**
 * The PDF of a document as the form holds it now, unsaved changes included, as an object
 * address that the caller releases.
 */
export async function fetchPrintPreview(
  documentType: string,
  payload: Record<string, unknown>,
  documentId: string | number | null,
): Promise<string> {
  const response = await sendJson(
    "POST",
    `/api/v1/documents/${encodeURIComponent(documentType)}/print-preview`,
    {
      ...payload,
      id: documentId,
    },
  );
  if (!response.ok) throw await readApiError(response, translate("label.preview_failed", "Preview failed"));
  return URL.createObjectURL(await blobOfKind(response, "pdf"));
}
