import { apiFetch } from "../../../foundation/api/apiFetch";
import { readApiError } from "../../../foundation/api/apiError";

/**
 * Renames an option list. Answers null when the list may be renamed in the editor (done, or the
 * service does not know the list), else the message to show.
 */
export async function renameSelectbox(code: string, name: string): Promise<string | null> {
  const response = await apiFetch(`/api/v1/selectboxes/${encodeURIComponent(code)}/name`, {
    method: "PUT",
    headers: { "Content-Type": "application/json", Accept: "application/json" },
    body: JSON.stringify({ name }),
  });
  if (response.ok || response.status === 404) return null;
  return (await readApiError(response, "The list could not be renamed.")).message;
}
