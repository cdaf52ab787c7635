/** Schemes a link may use unless the caller narrows them. */
export const defaultLinkSchemes: readonly string[] = ["http", "https", "mailto", "tel"];

export type SafeHrefOptions = {
  /** Schemes accepted, lower case; defaults to http, https, mailto and tel. */
  schemes?: readonly string[];
  /** Also accept a path on this site ("/…", not "//…") and a fragment ("#…"). */
  allowRelative?: boolean;
};

/**
 * Whether a text holds a control character. Browsers drop tabs and line breaks inside a scheme
 * ("java\tscript:"), so an address with one cannot be judged by its scheme and is refused.
 */
export function hasControlCharacter(text: string): boolean {
  for (let index = 0; index < text.length; index += 1) {
    const code = text.charCodeAt(index);
    if (code < 0x20 || code === 0x7f) return true;
  }
  return false;
}

const schemePattern = /^([a-zA-Z][a-zA-Z0-9+.-]*):/;

/** Whether a text is a path on this site: "/…" but not "//…" or "/\…", which leave it. */
export function isSitePath(text: string): boolean {
  return text.startsWith("/") && !text.startsWith("//") && !text.startsWith("/\\");
}

/** The address when it may become a link, else null. */
export function safeHref(address: string | null | undefined, options: SafeHrefOptions = {}): string | null {
  const text = (address ?? "").trim();
  if (text === "" || hasControlCharacter(text)) return null;
  if (options.allowRelative === true && (text.startsWith("#") || isSitePath(text))) return text;
  const scheme = schemePattern.exec(text)?.[1]?.toLowerCase();
  if (scheme === undefined) return null;
  const schemes = options.schemes ?? defaultLinkSchemes;
  return schemes.includes(scheme) ? text : null;
}

/**
 * Whether a redirect target stays inside the client: a path on this site that a browser
 * resolves to the page's own origin.
 */
export function isInAppPath(path: string | null | undefined): boolean {
  if (typeof path !== "string" || !isSitePath(path) || hasControlCharacter(path)) return false;
  try {
    const base = "http://in-app.invalid";
    return new URL(path, base).origin === base;
  } catch {
    return false;
  }
}

/**
 * A mail link to one address. The address is percent-encoded whole (its "@" kept), so "?",
 * "&", "," or "#" in a stored address can never add recipients or mail fields such as an
 * attachment.
 */
export function mailtoHref(address: string): string {
  return `mailto:${encodeURIComponent(address.trim()).replace(/%40/g, "@")}`;
}
