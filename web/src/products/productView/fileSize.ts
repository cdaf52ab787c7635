/** A file size for people: "—" for none, bytes below 1 KB, else KB or MB with one decimal. */
export function formatFileSize(bytes: unknown): string {
  const size =
    typeof bytes === "number"
      ? bytes
      : typeof bytes === "string" && bytes.trim() !== ""
        ? Number(bytes)
        : NaN;
  if (!Number.isFinite(size) || size <= 0) return "—";
  if (size < 1024) return `${String(size)} B`;
  if (size < 1048576) return `${(size / 1024).toFixed(1)} KB`;
  return `${(size / 1048576).toFixed(1)} MB`;
}
