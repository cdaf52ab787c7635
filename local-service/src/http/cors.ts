import type { IncomingMessage, ServerResponse } from "node:http";

/** The desktop app's asset origin. */
export const SHELL_ORIGIN = "app://localhost";

const LOOPBACK_HOSTS = /^(127\.0\.0\.1|localhost|[a-z0-9-]+(\.[a-z0-9-]+)*\.localhost|\[::1\])$/;

/** Origins that may call the service: the desktop app and browsers on this machine, any port. */
export function isAllowedOrigin(origin: string): boolean {
  if (origin === SHELL_ORIGIN) return true;
  let url: URL;
  try {
    url = new URL(origin);
  } catch {
    return false;
  }
  if (url.protocol !== "http:" && url.protocol !== "https:") return false;
  if (url.origin !== origin) return false;
  return LOOPBACK_HOSTS.test(url.hostname);
}

/** Paths any website may call without a session. */
export const PUBLIC_PREFIX = "/api/v1/public/";

const ALLOWED_METHODS = "GET, POST, PUT, PATCH, DELETE, OPTIONS";

/** Adds the CORS answer headers for an allowed origin; returns whether the origin is allowed. */
export function applyCors(request: IncomingMessage, response: ServerResponse): boolean {
  response.setHeader("Vary", "Origin");
  const origin = request.headers.origin;
  if (origin === undefined) return true;
  // Public endpoints (a website's lead form) answer any origin, never with credentials.
  if ((request.url ?? "").startsWith(PUBLIC_PREFIX)) {
    response.setHeader("Access-Control-Allow-Origin", "*");
    return true;
  }
  if (!isAllowedOrigin(origin)) return false;
  response.setHeader("Access-Control-Allow-Origin", origin);
  // Refresh and sign-out carry the refresh cookie; the client reads the build and ACH file headers.
  response.setHeader("Access-Control-Allow-Credentials", "true");
  response.setHeader(
    "Access-Control-Expose-Headers",
    "Content-Disposition, X-Client-Build-Minimum, X-Client-Upgrade, X-Ach-Count, X-Ach-Total",
  );
  return true;
}

/** Answers a preflight request; the origin has been checked by `applyCors`. */
export function answerPreflight(request: IncomingMessage, response: ServerResponse, allowed: boolean): void {
  if (!allowed) {
    response.writeHead(403).end();
    return;
  }
  response.setHeader("Access-Control-Allow-Methods", ALLOWED_METHODS);
  const requested = request.headers["access-control-request-headers"];
  if (requested) response.setHeader("Access-Control-Allow-Headers", requested);
  response.setHeader("Access-Control-Max-Age", "600");
  response.writeHead(204).end();
}
