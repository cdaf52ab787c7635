// The designer panels' own requests: stored pictures for logos, images and backgrounds, and the
// renaming of the option lists behind flexible fields.

import { z } from "zod";
import { readBody } from "../../http/body.js";
import { readFormParts } from "../../http/multipart.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { RequestContext, RouteModule } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { itemsOf, selectboxName } from "../selectboxes/store.js";

const MAX_DESIGN_UPLOAD_BYTES = 5 * 1024 * 1024;

type Upload = { name: string; originalname: string; type: string; thumbnail: string };
type Failing = "upload" | "rename";

/** The lists the designer offers before any rename: its own seed list and the option lists' names. */
const seedListNames = (): Map<string, string> =>
  new Map([
    ["colours", "Colours"],
    ["Ship status", selectboxName("Ship status")],
    ["Ship via", selectboxName("Ship via")],
  ]);

let uploads: Upload[] = [];
let listNames = seedListNames();
const failing = new Set<Failing>();

export function resetDesignPanels(): void {
  uploads = [];
  listNames = seedListNames();
  failing.clear();
}

/** JPEG or PNG by the file's first bytes, whatever its name or declared type says. */
export function imageKind(data: Buffer): { extension: "png" | "jpg"; type: string } | null {
  if (
    data.length >= 8 &&
    data.subarray(0, 8).equals(Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]))
  )
    return { extension: "png", type: "image/png" };
  if (data.length >= 3 && data[0] === 0xff && data[1] === 0xd8 && data[2] === 0xff)
    return { extension: "jpg", type: "image/jpeg" };
  return null;
}

/** The original name kept for display: its last path part, without control characters, at most 120 characters. */
function displayName(filename: string | null): string {
  const last = (filename ?? "").split(/[\\/]/).pop() ?? "";
  const cleaned = [...last]
    .filter((char) => char >= " " && char !== "\u007f")
    .join("")
    .trim();
  return cleaned.slice(0, 120) || "upload";
}

function failedOn(context: RequestContext, which: Failing): boolean {
  if (!failing.has(which)) return false;
  sendError(context.response, 500, "The service could not handle this request.");
  return true;
}

const renameBody = z.object({
  name: z
    .string({ error: "Enter a name." })
    .trim()
    .min(1, "Enter a name.")
    .max(100, "Keep the name to 100 characters."),
});
const failingBody = z.object({ upload: z.boolean().optional(), rename: z.boolean().optional() });

export const documentDesignPanels: RouteModule = {
  name: "documentDesignPanels",
  reset: resetDesignPanels,
  routes: [
    {
      method: "POST",
      path: "/company-save-design-uploads",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        if (failedOn(context, "upload")) return;
        const parts = await readFormParts(context.request, MAX_DESIGN_UPLOAD_BYTES);
        const file = parts.find((part) => part.name === "file" && part.filename !== null);
        if (!file || file.data.length === 0) {
          sendJson(context.response, 422, {
            message: "Choose a file to upload.",
            errors: { file: "Choose a file to upload." },
          });
          return;
        }
        const kind = imageKind(file.data);
        if (!kind) {
          sendJson(context.response, 422, {
            message: "Upload a JPEG or PNG picture.",
            errors: { file: "Upload a JPEG or PNG picture." },
          });
          return;
        }
        const name = `design-${String(uploads.length + 1)}-${Date.now().toString(36)}.${kind.extension}`;
        const upload: Upload = {
          name,
          originalname: displayName(file.filename),
          type: kind.type,
          thumbnail: `/storage/design_image/${name}`,
        };
        uploads = [...uploads, upload];
        sendJson(context.response, 200, upload);
      },
    },
    {
      method: "PUT",
      path: "/api/v1/selectboxes/:code/name",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        if (failedOn(context, "rename")) return;
        const code = context.params.code ?? "";
        if (!listNames.has(code) && itemsOf(code).length === 0) {
          sendError(context.response, 404, "We couldn’t find this list.");
          return;
        }
        const body = await readBody(context.request, renameBody, { status: 422, answer: "fieldTexts" });
        listNames.set(code, body.name);
        sendJson(context.response, 200, { selectboxCode: code, selectboxName: body.name });
      },
    },
    {
      // Test control: make the upload or the list rename answer 500 until reset.
      method: "PUT",
      path: "/__test/document-design-panels/failing",
      handler: async (context) => {
        const body = await readBody(context.request, failingBody);
        for (const which of ["upload", "rename"] as const) {
          if (body[which] === true) failing.add(which);
          if (body[which] === false) failing.delete(which);
        }
        sendJson(context.response, 200, { failing: [...failing] });
      },
    },
  ],
};
