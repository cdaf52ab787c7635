import type { IncomingMessage, ServerResponse } from "node:http";

export function sendJson(response: ServerResponse, status: number, body: unknown): void {
  const text = JSON.stringify(body);
  response.writeHead(status, {
    "Content-Type": "application/json; charset=utf-8",
    "Content-Length": Buffer.byteLength(text),
    "Cache-Control": "no-store",
  });
  response.end(text);
}

export function sendError(response: ServerResponse, status: number, message: string): void {
  sendJson(response, status, { message });
}

/** A request body refused: answered with its status and `{ message }`, or with `answer` when given. */
export class RequestBodyError extends Error {
  constructor(
    readonly status: number,
    message: string,
    readonly answer?: unknown,
  ) {
    super(message);
  }
}

const MAX_BODY_BYTES = 5 * 1024 * 1024;

/** Reads a request body as UTF-8 text; a body above `limit` bytes is refused with 413. */
export async function readText(request: IncomingMessage, limit: number): Promise<string> {
  const chunks: Buffer[] = [];
  let size = 0;
  for await (const chunk of request) {
    const buffer = chunk as Buffer;
    size += buffer.length;
    if (size > limit) throw new RequestBodyError(413, "The request body is too large.");
    chunks.push(buffer);
  }
  return Buffer.concat(chunks).toString("utf8");
}

/** Reads a JSON request body; an empty body reads as null. */
export async function readJson(request: IncomingMessage, limit: number = MAX_BODY_BYTES): Promise<unknown> {
  const text = await readText(request, limit);
  if (text === "") return null;
  try {
    return JSON.parse(text);
  } catch {
    throw new RequestBodyError(400, "The request body is not valid JSON.");
  }
}
