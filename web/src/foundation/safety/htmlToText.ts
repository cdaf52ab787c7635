// Elements whose content is no text to read, and elements that separate words.
const unreadable = "script, style, template, noscript, head, title";
const separating = new Set([
  "BR",
  "P",
  "DIV",
  "LI",
  "TR",
  "TD",
  "TH",
  "H1",
  "H2",
  "H3",
  "H4",
  "H5",
  "H6",
  "UL",
  "OL",
  "DL",
  "DT",
  "DD",
  "TABLE",
  "BLOCKQUOTE",
  "PRE",
  "SECTION",
  "ARTICLE",
  "HEADER",
  "FOOTER",
  "HR",
  "FIGCAPTION",
]);

function collect(node: Node, parts: string[]): void {
  if (node.nodeType === Node.TEXT_NODE) {
    parts.push(node.nodeValue ?? "");
    return;
  }
  const separates = node instanceof Element && separating.has(node.tagName);
  if (separates) parts.push(" ");
  node.childNodes.forEach((child) => collect(child, parts));
  if (separates) parts.push(" ");
}

/**
 * The text of an HTML fragment with its tags removed. It is parsed in an inert document, so
 * nothing in it loads or runs; blocks and line breaks become blanks, white space collapses.
 */
export function htmlToText(html: string | null | undefined): string {
  if (!html) return "";
  const document = new DOMParser().parseFromString(html, "text/html");
  document.querySelectorAll(unreadable).forEach((element) => element.remove());
  const parts: string[] = [];
  collect(document.body, parts);
  return parts.join("").replace(/\s+/g, " ").trim();
}
