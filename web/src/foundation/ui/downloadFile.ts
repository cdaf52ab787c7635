import { readApiError } from "../api/apiError";
import { apiFetch } from "../api/apiFetch";
import { translate } from "../i18n/i18n";

/** What a file shown in the page may be; anything else never gets an address of the app's origin. */
export type ShownFileKind = "pdf" | "image";

const shownTypes: Record<ShownFileKind, readonly string[]> = {
  pdf: ["application/pdf"],
  image: ["image/png", "image/jpeg", "image/gif", "image/webp", "image/avif", "image/bmp"],
};

/**
 * The answer's body as a blob of the one type it must have. A blob address has the app's
 * origin, so an answer of any other type (HTML, SVG, script) is refused rather than shown.
 */
export async function blobOfKind(response: Response, kind: ShownFileKind): Promise<Blob> {
  const type = (response.headers.get("Content-Type") ?? "").split(";")[0]?.trim().toLowerCase() ?? "";
  if (!shownTypes[kind].includes(type)) {
    throw new Error(
      kind === "pdf"
        ? translate("label.not_a_pdf", "The service sent a file that is not a PDF.")
        : translate("label.not_a_picture", "The service sent a file that is not a picture."),
    );
  }
  return new Blob([await response.arrayBuffer()], { type });
}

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

/** An object address of a service file of a known kind (to show it in the page); the caller releases it. */
export async function fetchObjectUrl(path: string, kind: ShownFileKind): Promise<string> {
  const response = await apiFetch(path);
  if (!response.ok) throw await readApiError(response);
  return URL.createObjectURL(await blobOfKind(response, kind));
}

/**
 * Shows a PDF in a new tab that has no way back to this window. The tab is opened inside the
 * user's press (a later one would be blocked), cut loose from its opener at once, and only then
 * given the file's address.
 */
export async function openPdfInNewTab(path: string): Promise<void> {
  const tab = window.open("", "_blank");
  if (tab) tab.opener = null;
  try {
    const url = await fetchObjectUrl(path, "pdf");
    if (tab) tab.location.href = url;
    else window.open(url, "_blank", "noopener,noreferrer");
  } catch (failure) {
    tab?.close();
    throw failure;
  }
}
