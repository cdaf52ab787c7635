import type { IncomingMessage, ServerResponse } from "node:http";
import { bearerToken } from "../session/requestParts.js";

/** An answer a test sets up in place of the service's own, for the next `times` matching requests. */
export type ForcedAnswer = {
  method?: string;
  path: string;
  status: number;
  /** JSON body; ignored when `text` is given. */
  body?: unknown;
  /** A raw body, e.g. "" for an empty answer. */
  text?: string;
  headers?: Record<string, string>;
  times?: number;
  /**
   * Only requests carrying this access token match, as when the service refuses one expired
   * token: a request repeated with a renewed token is answered by the service itself.
   */
  bearer?: string;
};

let forced: Array<ForcedAnswer & { left: number }> = [];
let buildHeaders: Record<string, string> = {};

export function forceAnswer(answer: ForcedAnswer): void {
  forced.push({ ...answer, left: answer.times ?? 1 });
}

/** Headers about the client build that every /api/ answer carries from now on. */
export function setBuildHeaders(headers: { minimum?: string; upgrade?: string }): void {
  buildHeaders = {};
  if (headers.minimum) buildHeaders["X-Client-Build-Minimum"] = headers.minimum;
  if (headers.upgrade) buildHeaders["X-Client-Upgrade"] = headers.upgrade;
}

export function applyBuildHeaders(path: string, response: ServerResponse): void {
  if (!path.startsWith("/api/")) return;
  for (const [name, value] of Object.entries(buildHeaders)) response.setHeader(name, value);
}

/** Answers the request with a forced answer when one matches; returns whether it did. */
export function answerForced(
  request: IncomingMessage,
  method: string,
  path: string,
  response: ServerResponse,
): boolean {
  const index = forced.findIndex(
    (answer) =>
      answer.path === path &&
      (answer.method === undefined || answer.method.toUpperCase() === method) &&
      (answer.bearer === undefined || answer.bearer === bearerToken(request)),
  );
  const answer = index === -1 ? undefined : forced[index];
  if (!answer) return false;
  answer.left -= 1;
  if (answer.left <= 0) forced.splice(index, 1);
  const text = answer.text ?? (answer.body === undefined ? "" : JSON.stringify(answer.body));
  response.writeHead(answer.status, {
    "Content-Type": "application/json; charset=utf-8",
    "Content-Length": Buffer.byteLength(text),
    "Cache-Control": "no-store",
    ...answer.headers,
  });
  response.end(text);
  return true;
}

export function resetForcedAnswers(): void {
  forced = [];
  buildHeaders = {};
}
