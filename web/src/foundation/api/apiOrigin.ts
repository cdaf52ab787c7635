import { isDesktopShell } from "../desktop/shellDetection";

/** Scheme and host of the REST service, fixed at build time, without a trailing "/". */
export const apiOrigin: string = (import.meta.env.VITE_API_ORIGIN ?? "").replace(/\/+$/, "");

/** Origin of the web application for pages opened in the system browser; defaults to `apiOrigin`. */
export const webAppOrigin: string =
  (import.meta.env.VITE_WEB_APP_ORIGIN ?? "").replace(/\/+$/, "") || apiOrigin;

/**
 * True when the client talks to the service across origins (the desktop build): addresses are
 * absolute; in the desktop app sign-in and refresh also announce the native client.
 */
export const isNativeMode: boolean = apiOrigin !== "";

const ABSOLUTE = /^https?:\/\//i;

const SCHEME_RELATIVE = /^[/\\]{2}/;

/**
 * Absolute addresses stay as they are; one that names a host without a scheme ("//host/…") takes
 * the service's scheme and keeps its own host; anything else is placed under `apiOrigin`.
 */
export function toApiUrl(path: string): string {
  if (ABSOLUTE.test(path)) return path;
  if (SCHEME_RELATIVE.test(path)) {
    const base = apiOrigin || (typeof window === "undefined" ? "http://localhost" : window.location.href);
    return new URL(path, base).href;
  }
  return `${apiOrigin}${path}`;
}

/**
 * True when an address (as `toApiUrl` gives it) lies on the service's own origin: the API
 * origin, else the page's. Scheme, host and port must all match; "//host/…" counts as the
 * other host it names, and an address that cannot be read counts as foreign.
 */
export function isApiAddress(address: string): boolean {
  const page = typeof window === "undefined" ? "http://localhost/" : window.location.href;
  try {
    const target = new URL(address, page);
    const service = new URL(apiOrigin || page);
    return target.protocol === service.protocol && target.host === service.host;
  } catch {
    return false;
  }
}

/** Absolute addresses stay as they are; anything else is placed under `webAppOrigin`. */
export function toWebAppUrl(path: string): string {
  return ABSOLUTE.test(path) ? path : `${webAppOrigin}${path}`;
}

/**
 * Headers of sign-in and token refresh: the desktop app says it is the native client, so that the
 * service hands it the refresh token to keep in the system's keyring. A browser does not: there
 * the refresh token stays in the service's HttpOnly cookie, out of reach of the page's scripts.
 */
export function clientModeHeaders(): Record<string, string> {
  return isNativeMode && isDesktopShell() ? { "X-Client-Mode": "native" } : {};
}
