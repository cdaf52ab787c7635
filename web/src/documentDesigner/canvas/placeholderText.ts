/** Placeholder tokens (`[name]`) in texts and HTML shown on the canvas. */

export type Placeholders = Record<string, string | number | null | undefined> | null | undefined;

const tokenPattern = /\[[^\]]*?\]/g;

function valueOf(placeholders: Placeholders, token: string): string {
  const value = placeholders?.[token];
  if (value === null || value === undefined || value === "" || value === 0) return "";
  return String(value);
}

export function escapeHtml(text: string): string {
  return text
    .replace(/&/g, "&amp;")
    .replace(/</g, "&lt;")
    .replace(/>/g, "&gt;")
    .replace(/"/g, "&quot;")
    .replace(/'/g, "&#39;");
}

/** Every `[token]` replaced by its value; a token without a value (or empty, or 0) becomes empty. */
export function replacePlaceholders(text: unknown, placeholders: Placeholders): string {
  if (typeof text !== "string" || !placeholders) return "";
  return text.replace(tokenPattern, (token) => valueOf(placeholders, token));
}

/**
 * The same for HTML: each value is escaped before it goes in, so a value that looks like markup
 * (a customer named `<img onerror=…>`) shows as text instead of changing the HTML.
 */
export function replacePlaceholdersInHtml(html: unknown, placeholders: Placeholders): string {
  if (typeof html !== "string" || !placeholders) return "";
  return html.replace(tokenPattern, (token) => escapeHtml(valueOf(placeholders, token)));
}

/** Removes each one-line `<div>` holding a caption, a colon and a token that has no value. */
export function dropEmptyFieldLines(html: string, placeholders: Placeholders): string {
  return html.replace(/<div\b[^>\n]*>[^\n]*?<\/div>/g, (line) => {
    if (!line.includes(":")) return line;
    const tokens = line.match(tokenPattern) ?? [];
    return tokens.some((token) => valueOf(placeholders, token) === "") ? "" : line;
  });
}

/** Whether an HTML text shows anything once its tags are gone. */
export function hasContent(html: unknown): boolean {
  if (typeof html !== "string") return false;
  return (
    html
      .replace(/<[^>]*>/g, "")
      .replace(/&nbsp;|\u00a0/g, " ")
      .trim() !== ""
  );
}
