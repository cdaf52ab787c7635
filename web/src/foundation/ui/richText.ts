import DOMPurify from "dompurify";

/** Link schemes a rich text may carry; relative addresses ("/", "#") are allowed too. */
export const allowedLinkProtocols = ["http", "https", "mailto", "tel"];

/** Whether an address may become a link: an allowed scheme, or a relative or fragment address. */
export function isSafeLinkAddress(address: string): boolean {
  const text = address.trim();
  if (text === "") return false;
  if (text.startsWith("#") || (text.startsWith("/") && !text.startsWith("//"))) return true;
  // Browsers ignore tabs and line breaks inside a scheme ("java\tscript:"), so they count as unsafe.
  if ([...text].some((character) => character.charCodeAt(0) < 0x20 || character.charCodeAt(0) === 0x7f))
    return false;
  const scheme = /^([a-zA-Z][a-zA-Z0-9+.-]*):/.exec(text);
  return scheme !== null && allowedLinkProtocols.includes((scheme[1] ?? "").toLowerCase());
}

/** Rich-text HTML with scripts, event handlers and unsafe link addresses removed. */
export function sanitizeRichText(html: string): string {
  return DOMPurify.sanitize(html, {
    // Links keep opening in a new tab without access to this page.
    ADD_ATTR: ["target", "rel"],
    // Values with a scheme must use an allowed one; values without a scheme pass.
    ALLOWED_URI_REGEXP: /^(?:(?:https?|mailto|tel):|[^a-z]|[a-z+.-]+(?:[^a-z+.\-:]|$))/i,
  });
}

/** Whether editor HTML holds no text and nothing else worth keeping. */
export function isEmptyRichText(html: string): boolean {
  const holder = document.createElement("div");
  holder.innerHTML = sanitizeRichText(html);
  return (holder.textContent ?? "").trim() === "" && holder.querySelector("img,hr,table,iframe") === null;
}

/** The value reported for editor HTML: sanitised HTML, or null for an empty document. */
export function richTextValue(html: string, editorIsEmpty: boolean): string | null {
  if (editorIsEmpty || isEmptyRichText(html)) return null;
  return sanitizeRichText(html);
}
