/** The icon of an attached file, by its type and the extension after the name's last dot. */
export function attachmentIcon(fileName: string, mimeType: string | null | undefined): string {
  const dot = fileName.lastIndexOf(".");
  const extension = dot >= 0 ? fileName.slice(dot + 1).toLowerCase() : "";
  const type = (mimeType ?? "").toLowerCase();
  if (type.startsWith("image/")) return "fa-file-image";
  if (type === "application/pdf" || extension === "pdf") return "fa-file-pdf";
  if (["xls", "xlsx", "csv"].includes(extension)) return "fa-file-excel";
  if (["doc", "docx"].includes(extension)) return "fa-file-word";
  if (["zip", "rar", "7z"].includes(extension)) return "fa-file-archive";
  return "fa-file";
}

const units = ["B", "KB", "MB", "GB"];

/** A file size for people: 900 B, 1.5 KB, 20 KB; "" for an empty, zero or invalid size. */
export function formatFileSize(bytes: unknown): string {
  const value = typeof bytes === "number" ? bytes : Number(bytes);
  if (bytes === null || bytes === "" || !Number.isFinite(value) || value <= 0) return "";
  let size = value;
  let unit = 0;
  while (size >= 1024 && unit < units.length - 1) {
    size /= 1024;
    unit += 1;
  }
  const text = unit > 0 && size < 10 ? size.toFixed(1) : String(Math.round(size));
  return `${text} ${units[unit] ?? "B"}`;
}
