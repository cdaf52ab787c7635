import { z } from "zod";
import { apiFetch } from "../../../foundation/api/apiFetch";
import { readApiError } from "../../../foundation/api/apiError";

export const designUploadSchema = z.looseObject({
  name: z.string().nullable().catch(null),
  originalname: z.string().nullable().catch(null),
  type: z.string().nullable().catch(null),
  thumbnail: z.string().nullable().catch(null),
});
export type DesignUpload = z.infer<typeof designUploadSchema>;

/** Stores one file for the designer (an image or an attachment) and answers its stored name. */
export async function uploadDesignFile(file: File): Promise<DesignUpload> {
  const form = new FormData();
  form.append("file", file);
  const response = await apiFetch("/company-save-design-uploads", { method: "POST", body: form });
  if (!response.ok) throw await readApiError(response, "The file could not be uploaded.");
  return designUploadSchema.parse(await response.json());
}

const iconByExtension: Record<string, string> = {
  pdf: "/images/icons/pdf_icon.png",
  csv: "/images/icons/xls_icon.png",
  xlsx: "/images/icons/xls_icon.png",
  rtf: "/images/icons/doc_icon.png",
  doc: "/images/icons/doc_icon.png",
  docx: "/images/icons/doc_icon.png",
};

/** The service path of a stored file's thumbnail: an icon by its extension, else the file itself. */
export function uploadThumbnailPath(name: string): string {
  const dot = name.lastIndexOf(".");
  const extension = dot >= 0 ? name.slice(dot + 1).toLowerCase() : "";
  return iconByExtension[extension] ?? `/storage/design_image/${encodeURIComponent(name)}`;
}
