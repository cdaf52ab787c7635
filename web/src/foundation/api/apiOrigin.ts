/** Scheme and host of the REST service, fixed at build time, without a trailing "/". */
export const apiOrigin: string = (import.meta.env.VITE_API_ORIGIN ?? "").replace(/\/+$/, "");

/** Origin of the web application for pages opened in the system browser; defaults to `apiOrigin`. */
export const webAppOrigin: string =
  (import.meta.env.VITE_WEB_APP_ORIGIN ?? "").replace(/\/+$/, "") || apiOrigin;

/**
 * True when the client talks to the service across origins (the desktop build): addresses are
 * absolute, sign-in and refresh announce the native client, and the refresh token is kept here.
 */
export const isNativeMode: boolean = apiOrigin !== "";

const ABSOLUTE = /^https?:\/\//i;

/** Absolute addresses stay as they are; anything else is placed under `apiOrigin`. */
export function toApiUrl(path: string): string {
  return ABSOLUTE.test(path) ? path : `${apiOrigin}${path}`;
}

/** Absolute addresses stay as they are; anything else is placed under `webAppOrigin`. */
export function toWebAppUrl(path: string): string {
  return ABSOLUTE.test(path) ? path : `${webAppOrigin}${path}`;
}

/** Headers of sign-in and token refresh: the native client says so. */
export function clientModeHeaders(): Record<string, string> {
  return isNativeMode ? { "X-Client-Mode": "native" } : {};
}
