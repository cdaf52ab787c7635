import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { readApiError } from "../../foundation/api/apiError";
import { apiFetch } from "../../foundation/api/apiFetch";
import { getJson } from "../../foundation/api/json";
import { recordKey } from "../../foundation/api/recordKeys";

export const attachmentSchema = z.object({
  name: z.string(),
  originalName: z.string().catch(""),
  type: z.string().catch("file"),
  downloadUrl: z.string().catch(""),
});
export type DocumentAttachment = z.infer<typeof attachmentSchema>;

const attachmentListSchema = z.object({ files: z.array(attachmentSchema).catch([]) });

export const attachmentKeys = {
  list: (documentType: string, documentId: string | number) =>
    recordKey("documents", documentId, "attachments", documentType),
};

/** The attachments address of a document. */
export function attachmentsPath(documentType: string, documentId: string | number): string {
  return `/api/v1/documents/${encodeURIComponent(documentType)}/${encodeURIComponent(String(documentId))}/attachments`;
}

/** A document's attachments; a failed answer is an error, never an empty list. */
export function attachmentsQuery(documentType: string, documentId: string | number) {
  return queryOptions({
    queryKey: attachmentKeys.list(documentType, documentId),
    queryFn: async (): Promise<DocumentAttachment[]> =>
      (await getJson(attachmentsPath(documentType, documentId), attachmentListSchema)).files,
  });
}

/** Sends one file as the multipart field `file`. */
export async function uploadAttachment(
  documentType: string,
  documentId: string | number,
  file: File,
): Promise<void> {
  const form = new FormData();
  form.append("file", file, file.name);
  const response = await apiFetch(attachmentsPath(documentType, documentId), { method: "POST", body: form });
  if (!response.ok) throw await readApiError(response);
}

export async function deleteAttachment(
  documentType: string,
  documentId: string | number,
  name: string,
): Promise<void> {
  const response = await apiFetch(
    `${attachmentsPath(documentType, documentId)}/${encodeURIComponent(name)}`,
    { method: "DELETE" },
  );
  if (!response.ok) throw await readApiError(response);
}
