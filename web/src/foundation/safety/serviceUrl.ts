import { apiOrigin } from "../api/apiOrigin";
import { hasControlCharacter, isSitePath } from "./links";

/** The origin service paths live on: the API origin, else the page's own. */
export function serviceOrigin(): string {
  return apiOrigin !== "" ? apiOrigin : window.location.origin;
}

const schemePattern = /^[a-zA-Z][a-zA-Z0-9+.-]*:/;

/**
 * An address for a service path (storage, upload, print, a relative download address) on
 * `origin`. An https address, or one on `origin` itself, passes; "//…" and other schemes give null.
 */
export function serviceUrlOn(path: string | null | undefined, origin: string): string | null {
  const text = (path ?? "").trim();
  if (text === "" || hasControlCharacter(text) || text.startsWith("\\")) return null;
  if (schemePattern.test(text)) {
    let parsed: URL;
    try {
      parsed = new URL(text);
    } catch {
      return null;
    }
    if (parsed.protocol === "https:" || parsed.origin === origin) return parsed.href;
    return null;
  }
  if (text.startsWith("/") && !isSitePath(text)) return null;
  return `${origin}${text.startsWith("/") ? "" : "/"}${text}`;
}

/** A service path as an address to put into the page (pictures, frames, links). */
export function toServiceUrl(path: string | null | undefined): string | null {
  return serviceUrlOn(path, serviceOrigin());
}
