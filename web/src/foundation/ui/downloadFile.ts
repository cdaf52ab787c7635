import { readApiError } from "../api/apiError";
import { apiFetch } from "../api/apiFetch";

function decodeOrNull(text: string): string | null {
  try {
    return decodeURIComponent(text);
  } catch {
    return null;
  }
}

/**
 * The file name of a `Content-Disposition` header. `filename*` (RFC 5987,
 * charset''value) is preferred; else the first `filename` value, quoted or not,
 * percent-decoded. A malformed percent escape keeps the raw name; a header
 * without a usable name gives null.
 */
export function fileNameFromContentDisposition(header: string | null | undefined): string | null {
  if (!header) return null;
  const extended = /filename\*\s*=\s*(?:"([^"]*)"|([^;]*))/i.exec(header);
  const extendedValue = (extended?.[1] ?? extended?.[2] ?? "").trim();
  if (extendedValue !== "") {
    const encoded = extendedValue.replace(/^[^']*'[^']*'/, "");
    const decoded = decodeOrNull(encoded);
    if (decoded !== null && decoded.trim() !== "") return decoded;
  }
  const plain = /(?:^|;)\s*filename\s*=\s*"?([^";]*)/i.exec(header);
  const raw = (plain?.[1] ?? "").trim();
  if (raw === "") return null;
  return decodeOrNull(raw) ?? raw;
}

/** Saves a blob under a name through a temporary object address and link. */
export function saveBlob(blob: Blob, fileName: string): void {
  const url = URL.createObjectURL(blob);
  const link = document.createElement("a");
  link.href = url;
  link.download = fileName;
  link.style.display = "none";
  document.body.append(link);
  try {
    link.click();
  } finally {
    link.remove();
    URL.revokeObjectURL(url);
  }
}

/** Fetches a service file and saves it under the answer's file name, else the fallback name. */
export async function downloadFile(path: string, fallbackName: string): Promise<void> {
  const response = await apiFetch(path);
  if (!response.ok) throw await readApiError(response);
  const blob = await response.blob();
  const name = fileNameFromContentDisposition(response.headers.get("Content-Disposition")) ?? fallbackName;
  saveBlob(blob, name);
}

/** An object address of a service file (to show a PDF in the page); the caller releases it. */
export async function fetchObjectUrl(path: string): Promise<string> {
  const response = await apiFetch(path);
  if (!response.ok) throw await readApiError(response);
  return URL.createObjectURL(await response.blob());
}
