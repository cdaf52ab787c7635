/** Scheme and host of the REST service, fixed at build time, without a trailing "/". */
export const apiOrigin: string = (import.meta.env.VITE_API_ORIGIN ?? "").replace(/\/+$/, "");

/** Absolute addresses stay as they are; anything else is placed under `apiOrigin`. */
export function toApiUrl(path: string): string {
  return /^https?:\/\//i.test(path) ? path : `${apiOrigin}${path}`;
}
