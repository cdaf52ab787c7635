import { toApiError } from "../../../foundation/api/apiError";
import { sendJson } from "../../../foundation/api/json";

/** A Peppol answer fails also when it is OK but its `status` is false, 0 or a number of 400 or more. */
export function peppolAnswerFailed(ok: boolean, body: unknown): boolean {
  if (!ok) return true;
  const status =
    body !== null && typeof body === "object" ? (body as { status?: unknown }).status : undefined;
  return status === false || status === 0 || (typeof status === "number" && status >= 400);
}

export async function sendToPeppol(documentType: string, documentId: string): Promise<void> {
  const response = await sendJson(
    "POST",
    `/api/v1/peppol-dashboard/send/${encodeURIComponent(documentType)}/${encodeURIComponent(documentId)}`,
  );
  const body: unknown = await response.json().catch(() => null);
  if (peppolAnswerFailed(response.ok, body)) throw toApiError(response, body);
}
