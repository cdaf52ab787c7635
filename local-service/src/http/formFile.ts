import type { IncomingMessage } from "node:http";
import { RequestBodyError } from "./respond.js";

/** One uploaded file of a multipart form. */
export type FormFile = { name: string; type: string; bytes: Buffer };

async function readBytes(request: IncomingMessage, limit: number): Promise<Buffer> {
  const chunks: Buffer[] = [];
  let size = 0;
  for await (const chunk of request) {
    size += (chunk as Buffer).length;
    if (size > limit) throw new RequestBodyError(413, "The file is too large.");
    chunks.push(chunk as Buffer);
  }
  return Buffer.concat(chunks);
}

/**
 * The file sent in the multipart field `field`, or null when the body is no form or holds
 * no non-empty file there. A body above `limit` bytes is refused with 413.
 */
export async function readFormFile(
  request: IncomingMessage,
  field: string,
  limit: number,
): Promise<FormFile | null> {
  const bytes = await readBytes(request, limit);
  try {
    const form = await new Request("http://local/", {
      method: "POST",
      headers: { "Content-Type": request.headers["content-type"] ?? "" },
      body: bytes,
    }).formData();
    const file = form.get(field);
    if (file === null || typeof file === "string" || file.size === 0) return null;
    return { name: file.name, type: file.type, bytes: Buffer.from(await file.arrayBuffer()) };
  } catch {
    return null;
  }
}

/** A stored file name made from a sent one: safe characters only, never a path. */
export function safeFileName(sent: string, fallback: string): string {
  return (
    sent
      .replace(/[^A-Za-z0-9._-]+/g, "_")
      .replace(/^[._]+/, "")
      .slice(-80) || fallback
  );
}
