import type { IncomingMessage } from "node:http";

export type LoggedRequest = {
  method: string;
  path: string;
  query: string;
  headers: Record<string, string>;
  time: string;
};

const KEPT_HEADERS = new Set(["origin", "content-type", "accept-language", "authorization"]);

let entries: LoggedRequest[] = [];

/** Keeps the headers tests look at: the ones above and every "x-" header. */
export function loggedHeaders(request: IncomingMessage): Record<string, string> {
  const kept: Record<string, string> = {};
  for (const [name, value] of Object.entries(request.headers)) {
    if (value === undefined) continue;
    if (KEPT_HEADERS.has(name) || name.startsWith("x-")) {
      kept[name] = Array.isArray(value) ? value.join(", ") : value;
    }
  }
  return kept;
}

export function logRequest(request: IncomingMessage, url: URL): void {
  entries.push({
    method: request.method ?? "",
    path: url.pathname,
    query: url.search,
    headers: loggedHeaders(request),
    time: new Date().toISOString(),
  });
}

export function loggedRequests(): LoggedRequest[] {
  return entries;
}

export function clearRequestLog(): void {
  entries = [];
}
