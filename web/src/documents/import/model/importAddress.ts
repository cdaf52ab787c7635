/**
 * True for an address on this service or app: one leading "/" and no scheme or host, so
 * it can neither leave the API origin (with the session's token) nor take the window away.
 */
export function isOwnPath(address: string): boolean {
  return /^\/(?![/\\])/.test(address) && !/[\s]/.test(address);
}

/** Template name of an answer's `Content-Disposition`, else the default name. */
export const defaultTemplateName = "import-template.xlsx";

/** The headings, each in double quotes, joined by ", ". */
export function quotedHeadings(headings: string[]): string {
  return headings.map((heading) => `"${heading}"`).join(", ");
}

/** A preview value as shown: "—" for null or empty. */
export function previewValue(value: unknown): string {
  if (value === null || value === undefined) return "—";
  const text = typeof value === "string" ? value : JSON.stringify(value);
  return text.trim() === "" ? "—" : text;
}
