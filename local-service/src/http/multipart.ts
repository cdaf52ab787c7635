import type { IncomingMessage } from "node:http";
import { RequestBodyError } from "./respond.js";

/** One part of a multipart/form-data body. */
export type FormPart = { name: string; filename: string | null; contentType: string | null; data: Buffer };

const MAX_UPLOAD_BYTES = 10 * 1024 * 1024;

async function readBuffer(request: IncomingMessage, limit: number): Promise<Buffer> {
  const chunks: Buffer[] = [];
  let size = 0;
  for await (const chunk of request) {
    const buffer = chunk as Buffer;
    size += buffer.length;
    if (size > limit) throw new RequestBodyError(413, "The uploaded file is too large.");
    chunks.push(buffer);
  }
  return Buffer.concat(chunks);
}

function headerParameter(header: string, name: string): string | null {
  const match = new RegExp(`${name}="([^"]*)"`, "i").exec(header);
  return match?.[1] ?? null;
}

/** The parts of a multipart/form-data request; any other body is refused with 400. */
export async function readFormParts(request: IncomingMessage, limit = MAX_UPLOAD_BYTES): Promise<FormPart[]> {
  const type = request.headers["content-type"] ?? "";
  const boundary = /boundary=(?:"([^"]+)"|([^;]+))/i.exec(type);
  if (!type.toLowerCase().startsWith("multipart/form-data") || !boundary) {
    throw new RequestBodyError(400, "Send the file as multipart form data.");
  }
  const body = await readBuffer(request, limit);
  const delimiter = Buffer.from(`--${boundary[1] ?? boundary[2]}`);
  const parts: FormPart[] = [];
  let start = body.indexOf(delimiter);
  while (start !== -1) {
    const headerStart = start + delimiter.length;
    if (body.subarray(headerStart, headerStart + 2).toString() === "--") break;
    const next = body.indexOf(delimiter, headerStart);
    if (next === -1) break;
    const section = body.subarray(headerStart + 2, next - 2);
    const headerEnd = section.indexOf("\r\n\r\n");
    if (headerEnd !== -1) {
      const headers = section.subarray(0, headerEnd).toString("utf8");
      const disposition = /content-disposition:([^\r\n]*)/i.exec(headers)?.[1] ?? "";
      const name = headerParameter(disposition, "name");
      if (name !== null) {
        parts.push({
          name,
          filename: headerParameter(disposition, "filename"),
          contentType: /content-type:\s*([^\r\n]*)/i.exec(headers)?.[1]?.trim() ?? null,
          data: section.subarray(headerEnd + 4),
        });
      }
    }
    start = next;
  }
  return parts;
}
