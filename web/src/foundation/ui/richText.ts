import { defaultLinkSchemes, safeHref } from "../safety/links";
import { sanitizeHtml } from "../safety/sanitizeHtml";

/** Link schemes a rich text may carry; paths on this site ("/") and fragments ("#") are allowed too. */
export const allowedLinkProtocols: string[] = [...defaultLinkSchemes];

/** Whether an address may become a link in the editor. */
export function isSafeLinkAddress(address: string): boolean {
  return safeHref(address, { allowRelative: true }) !== null;
}

/** Editor HTML cleaned by the rich-text rules. */
export function sanitizeRichText(html: string): string {
  return sanitizeHtml(html, "richText");
}

/** Whether editor HTML holds no text and nothing else worth keeping. */
export function isEmptyRichText(html: string): boolean {
  const parsed = new DOMParser().parseFromString(sanitizeRichText(html), "text/html");
  return (
    (parsed.body.textContent ?? "").trim() === "" && parsed.body.querySelector("img,hr,table,iframe") === null
  );
}

/** The value reported for editor HTML: sanitised HTML, or null for an empty document. */
export function richTextValue(html: string, editorIsEmpty: boolean): string | null {
  if (editorIsEmpty || isEmptyRichText(html)) return null;
  return sanitizeRichText(html);
}
