import { sendError, sendJson } from "../../http/respond.js";
import { readFormFile, safeFileName } from "../../http/formFile.js";
import type { Route } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { findDocument } from "./store.js";

// Files attached to a document, kept in memory per document type and id.

type StoredAttachment = { name: string; originalName: string; contentType: string; bytes: Buffer };

const MAX_ATTACHMENT_BYTES = 10 * 1024 * 1024;

let attachments = new Map<string, StoredAttachment[]>();
let uploadCount = 0;

const keyOf = (type: string, id: string) => `${type}:${id}`;

function seedAttachments(): Map<string, StoredAttachment[]> {
  return new Map([
    [
      keyOf("invoice", "1001"),
      [
        {
          name: "attachment-1001-0-delivery-note.pdf",
          originalName: "delivery-note.pdf",
          contentType: "application/pdf",
          bytes: Buffer.from("%PDF-1.4\n%%EOF\n"),
        },
      ],
    ],
  ]);
}
attachments = seedAttachments();

export function resetAttachments(): void {
  attachments = seedAttachments();
  uploadCount = 0;
}

/** The kind of file a name stands for, which picks the icon the client shows. */
export function attachmentKind(fileName: string): string {
  const extension = /\.([A-Za-z0-9]+)$/.exec(fileName)?.[1]?.toLowerCase() ?? "";
  if (extension === "pdf") return "pdf";
  if (["png", "jpg", "jpeg", "gif", "webp", "bmp", "svg"].includes(extension)) return "image";
  if (["xls", "xlsx", "csv", "ods"].includes(extension)) return "excel";
  if (["doc", "docx", "odt", "rtf"].includes(extension)) return "word";
  if (["zip", "rar", "7z", "gz", "tar"].includes(extension)) return "archive";
  return "file";
}

/** Keeps a file on a document, e.g. the supplier's original beside an imported purchase. */
export function attachFile(
  type: string,
  id: string,
  originalName: string,
  contentType: string,
  bytes: Buffer,
) {
  uploadCount += 1;
  const stored: StoredAttachment = {
    name: `attachment-${id}-${uploadCount}-${safeFileName(originalName, "file")}`,
    originalName,
    contentType: contentType || "application/octet-stream",
    bytes,
  };
  attachments.set(keyOf(type, id), [...(attachments.get(keyOf(type, id)) ?? []), stored]);
  return stored;
}

function describe(type: string, id: string, file: StoredAttachment) {
  return {
    name: file.name,
    originalName: file.originalName,
    type: attachmentKind(file.originalName),
    downloadUrl: `/api/v1/documents/${type}/${id}/attachments/${encodeURIComponent(file.name)}`,
  };
}

const base = "/api/v1/documents/:type/:id/attachments";

export const attachmentRoutes: Route[] = [
  {
    method: "GET",
    path: base,
    handler: (ctx) => {
      if (requireUser(ctx) === null) return;
      const { type = "", id = "" } = ctx.params;
      if (!findDocument(type, Number(id)))
        return sendError(ctx.response, 404, "We couldn’t find this document.");
      const files = attachments.get(keyOf(type, id)) ?? [];
      sendJson(ctx.response, 200, { files: files.map((file) => describe(type, id, file)) });
    },
  },
  {
    method: "POST",
    path: base,
    handler: async (ctx) => {
      if (requireUser(ctx) === null) return;
      const { type = "", id = "" } = ctx.params;
      if (!findDocument(type, Number(id)))
        return sendError(ctx.response, 404, "We couldn’t find this document.");
      const file = await readFormFile(ctx.request, "file", MAX_ATTACHMENT_BYTES);
      if (file === null) {
        sendJson(ctx.response, 422, { errors: { file: "Choose a file to attach." } });
        return;
      }
      const stored = attachFile(type, id, file.name, file.type, file.bytes);
      sendJson(ctx.response, 201, describe(type, id, stored));
    },
  },
  {
    method: "GET",
    path: `${base}/:name`,
    handler: (ctx) => {
      if (requireUser(ctx) === null) return;
      const { type = "", id = "", name = "" } = ctx.params;
      const file = attachments.get(keyOf(type, id))?.find((candidate) => candidate.name === name);
      if (!file) {
        sendError(ctx.response, 404, "This attachment no longer exists.");
        return;
      }
      ctx.response.writeHead(200, {
        "Content-Type": file.contentType,
        "Content-Length": file.bytes.length,
        "Content-Disposition": `attachment; filename*=UTF-8''${encodeURIComponent(file.originalName)}`,
        "Cache-Control": "no-store",
      });
      ctx.response.end(file.bytes);
    },
  },
  {
    method: "DELETE",
    path: `${base}/:name`,
    handler: (ctx) => {
      if (requireUser(ctx) === null) return;
      const { type = "", id = "", name = "" } = ctx.params;
      const files = attachments.get(keyOf(type, id)) ?? [];
      if (!files.some((file) => file.name === name)) {
        sendError(ctx.response, 404, "This attachment no longer exists.");
        return;
      }
      attachments.set(
        keyOf(type, id),
        files.filter((file) => file.name !== name),
      );
      sendJson(ctx.response, 200, { deleted: true });
    },
  },
];
