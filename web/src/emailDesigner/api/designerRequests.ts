import { z } from "zod";
import { apiFetch } from "../../foundation/api/apiFetch";

/*
 * The designer's own page addresses (save, test e-mail, picture upload, saved-template content).
 * In the desktop app the page's origin is the app's own, so they go to the service's origin
 * with the usual headers, keeping their fields and answers.
 */

/** The largest picture the designer uploads. */
export const editorImageMaxBytes = 2 * 1024 * 1024;

export type Labels = Record<string, string>;
const label = (labels: Labels, key: string, fallback: string) => labels[key] ?? fallback;

async function readJsonAnswer(response: Response): Promise<unknown> {
  if (!(response.headers.get("content-type") ?? "").includes("json")) return undefined;
  return response.json().catch(() => undefined);
}

const saveAnswer = z.object({ id: z.union([z.string(), z.number()]).nullish() }).passthrough();

export type SaveResult = { ok: true; id: string | number | null } | { ok: false };

/** Saves the design; only a successful JSON answer counts as saved. */
export async function saveEmailDesign(
  templateId: string | number | null,
  fields: { design: string; html: string; name: string },
): Promise<SaveResult> {
  const form = new FormData();
  form.set("design", fields.design);
  form.set("html", fields.html);
  form.set("name", fields.name);
  const path =
    templateId === null
      ? "/save-email-template-design"
      : `/save-email-template-design/${encodeURIComponent(String(templateId))}`;
  try {
    const response = await apiFetch(path, { method: "POST", body: form });
    const body = saveAnswer.safeParse(await readJsonAnswer(response));
    if (!response.ok || !body.success || body.data.status === false) return { ok: false };
    return { ok: true, id: body.data.id ?? null };
  } catch {
    return { ok: false };
  }
}

const statusAnswer = z.object({ status: z.boolean(), message: z.string().nullish() });

/** Sends the exported HTML as a test e-mail; the answer's message, or the failure text. */
export async function sendTestEmail(
  templateId: string | number,
  html: string,
  labels: Labels,
): Promise<{ ok: boolean; message: string }> {
  const failed = label(labels, "send_test_failed", "Failed to send test email.");
  try {
    const response = await apiFetch(`/send-test-email/${encodeURIComponent(String(templateId))}`, {
      method: "POST",
      body: new URLSearchParams({ html }),
    });
    const body = statusAnswer.safeParse(await readJsonAnswer(response));
    if (!body.success) return { ok: false, message: failed };
    return { ok: body.data.status, message: body.data.message ?? (body.data.status ? "" : failed) };
  } catch {
    return { ok: false, message: failed };
  }
}

const uploadAnswer = z.object({
  status: z.unknown(),
  url: z.string().nullish(),
  message: z.string().nullish(),
});

/** Uploads a picture for an image block and gives its address; a failure throws its message. */
export async function uploadEditorImage(file: File, labels: Labels): Promise<string> {
  if (file.size > editorImageMaxBytes)
    throw new Error(label(labels, "image_max_size_error", "Image must be smaller than 2MB."));
  const form = new FormData();
  form.set("image", file);
  let response: Response;
  try {
    response = await apiFetch("/upload-editor-image", { method: "POST", body: form });
  } catch {
    throw new Error(label(labels, "image_upload_failed", "Image upload failed"));
  }
  const body = uploadAnswer.safeParse(await readJsonAnswer(response));
  if (!body.success) throw new Error(label(labels, "image_upload_failed", "Image upload failed"));
  if (body.data.status === true && body.data.url) return body.data.url;
  throw new Error(body.data.message || label(labels, "image_upload_failed", "Upload failed"));
}

const templateAnswer = z.object({ status: z.unknown(), editorContent: z.unknown() });

/** A saved template's content; null when it could not be loaded. */
export async function fetchTemplateContent(templateId: string | number): Promise<unknown> {
  try {
    const response = await apiFetch(`/get-email-template-content/${encodeURIComponent(String(templateId))}`);
    const body = templateAnswer.safeParse(await readJsonAnswer(response));
    if (!response.ok || !body.success || !body.data.status || body.data.editorContent == null) return null;
    return body.data.editorContent;
  } catch {
    return null;
  }
}
