import type { IncomingMessage } from "node:http";
import { RequestBodyError, sendError, sendJson } from "../../http/respond.js";
import { answerList, readListQuery, type ListShape } from "../../http/listQuery.js";
import type { RequestContext, RouteModule } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { demoUser } from "../users/store.js";
import { editorLabels, editorPlaceholders, languageOptions, type StoredEmailDesign } from "./seed.js";
import {
  addDesign,
  allDesigns,
  findDesign,
  recordTestMail,
  removeDesign,
  resetEmailDesigns,
  sentTestMails,
  storedImage,
  storeImage,
} from "./store.js";

/** The largest picture the designer may upload. */
export const editorImageMaxBytes = 2 * 1024 * 1024;
const MAX_FORM_BYTES = editorImageMaxBytes + 64 * 1024;
const MAX_DESIGN_BYTES = 5 * 1024 * 1024;

const listShape: ListShape = {
  fields: { name: "text", designType: "text", themeName: "text", createdBy: "text", createdOn: "text" },
  searchable: ["name", "themeName", "createdBy"],
  defaultSort: "createdOn",
};

const summary = (design: StoredEmailDesign) => ({
  id: design.id,
  name: design.name,
  designType: design.designType,
  themeName: design.themeName,
  createdBy: design.createdBy,
  createdOn: design.createdOn,
});

async function readBytes(request: IncomingMessage, limit: number): Promise<Buffer> {
  const chunks: Buffer[] = [];
  let size = 0;
  for await (const chunk of request) {
    size += (chunk as Buffer).length;
    if (size > limit) throw new RequestBodyError(413, "The request body is too large.");
    chunks.push(chunk as Buffer);
  }
  return Buffer.concat(chunks);
}

/** A multipart or form-encoded body; null when it cannot be read as a form. */
async function readForm(context: RequestContext, limit: number): Promise<FormData | null> {
  const bytes = await readBytes(context.request, limit);
  try {
    return await new Request(context.url.href, {
      method: "POST",
      headers: { "Content-Type": context.request.headers["content-type"] ?? "" },
      body: bytes,
    }).formData();
  } catch {
    return null;
  }
}

const field = (form: FormData | null, name: string): string => {
  const value = form?.get(name);
  return typeof value === "string" ? value.trim() : "";
};

function designOr404(context: RequestContext): StoredEmailDesign | undefined {
  const design = findDesign(Number(context.params.id));
  if (design === undefined) sendError(context.response, 404, "This email design no longer exists.");
  return design;
}

function nowText(): string {
  const now = new Date();
  const pad = (value: number) => String(value).padStart(2, "0");
  return `${pad(now.getDate())}/${pad(now.getMonth() + 1)}/${now.getFullYear()}`;
}

const escapeHtml = (value: string) =>
  value.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");

async function saveDesign(context: RequestContext): Promise<void> {
  if (requireUser(context) === null) return;
  const form = await readForm(context, MAX_DESIGN_BYTES);
  const designText = field(form, "design");
  let editorContent: unknown;
  try {
    editorContent = JSON.parse(designText);
  } catch {
    sendJson(context.response, 422, { status: false, message: "The design could not be read." });
    return;
  }
  const name = field(form, "name");
  const html = form?.get("html");
  if (name === "" || typeof html !== "string") {
    sendJson(context.response, 422, { status: false, message: "Give the design a name." });
    return;
  }
  let design: StoredEmailDesign | undefined;
  if (context.params.id === undefined) {
    design = addDesign({
      name,
      designType: "design",
      languageCode: "en",
      editorContent,
      html,
      themeName: null,
      createdBy: "Demo User",
      createdOn: nowText(),
    });
  } else {
    design = designOr404(context);
    if (design === undefined) return;
    Object.assign(design, { name, editorContent, html });
  }
  sendJson(context.response, 200, { status: true, id: design.id, message: "Template saved!" });
}

/** The e-mail designs, the designer's configuration and the designer's own page addresses. */
export const emailDesigns: RouteModule = {
  name: "emailDesigns",
  reset: resetEmailDesigns,
  routes: [
    {
      method: "GET",
      path: "/api/v1/email-designs",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const params = context.url.searchParams;
        const locale = params.get("locale") ?? "";
        const designType = params.get("designType") ?? "";
        const rows = allDesigns()
          .filter((design) => locale === "" || design.languageCode === locale)
          .filter((design) => designType === "" || design.designType === designType)
          .map(summary);
        sendJson(context.response, 200, {
          ...answerList(rows, readListQuery(context.url, listShape), listShape),
          locale: locale === "" ? null : locale,
          languageOptions,
        });
      },
    },
    {
      method: "GET",
      path: "/api/v1/email-designs/:id",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const design = designOr404(context);
        if (design === undefined) return;
        sendJson(context.response, 200, {
          id: design.id,
          name: design.name,
          designType: design.designType,
          editorContent: design.editorContent,
        });
      },
    },
    {
      method: "POST",
      path: "/api/v1/email-designs",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const form = await readForm(context, MAX_DESIGN_BYTES);
        const name = field(form, "name");
        const designType = field(form, "designType");
        const languageCode = field(form, "languageCode");
        if (name === "") {
          sendJson(context.response, 422, { message: "Enter a name.", errors: { name: "Enter a name." } });
          return;
        }
        if (designType !== "design" && designType !== "template") {
          sendJson(context.response, 422, { message: "Choose Design or Template." });
          return;
        }
        if (!languageOptions.some((option) => option.value === languageCode)) {
          sendJson(context.response, 422, { message: "Choose a language from the list." });
          return;
        }
        const themeId = field(form, "themeId");
        const theme = themeId === "" ? undefined : findDesign(Number(themeId));
        if (themeId !== "" && theme?.designType !== "template") {
          sendJson(context.response, 422, { message: "Choose a template from the list." });
          return;
        }
        const design = addDesign({
          name,
          designType,
          languageCode,
          editorContent: theme?.editorContent ?? null,
          html: null,
          themeName: theme?.name ?? null,
          createdBy: "Demo User",
          createdOn: nowText(),
        });
        sendJson(context.response, 201, summary(design));
      },
    },
    {
      method: "POST",
      path: "/api/v1/email-designs/:id/duplicate",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const design = designOr404(context);
        if (design === undefined) return;
        const copy = addDesign({
          ...structuredClone(design),
          name: `${design.name} (copy)`,
          createdOn: nowText(),
        });
        sendJson(context.response, 201, summary(copy));
      },
    },
    {
      method: "DELETE",
      path: "/api/v1/email-designs/:id",
      handler: (context) => {
        if (requireUser(context) === null) return;
        if (!removeDesign(Number(context.params.id))) {
          sendError(context.response, 404, "This email design no longer exists.");
          return;
        }
        context.response.writeHead(204).end();
      },
    },
    {
      method: "GET",
      path: "/api/v1/email-editor/config",
      handler: (context) => {
        if (requireUser(context) === null) return;
        sendJson(context.response, 200, {
          labels: editorLabels,
          placeholders: editorPlaceholders,
          companyTemplates: allDesigns()
            .filter((design) => design.designType === "template")
            .map((design) => ({ id: design.id, name: design.name })),
          ownerContactEmail: demoUser.email,
        });
      },
    },
    { method: "POST", path: "/save-email-template-design", handler: saveDesign },
    { method: "POST", path: "/save-email-template-design/:id", handler: saveDesign },
    {
      method: "POST",
      path: "/send-test-email/:id",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const design = designOr404(context);
        if (design === undefined) return;
        const html = field(await readForm(context, MAX_DESIGN_BYTES), "html");
        if (html === "") {
          sendJson(context.response, 200, { status: false, message: "There is nothing to send yet." });
          return;
        }
        recordTestMail({ designId: design.id, to: demoUser.email, html });
        sendJson(context.response, 200, { status: true, message: `Test email sent to ${demoUser.email}.` });
      },
    },
    {
      method: "POST",
      path: "/upload-editor-image",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const image = (await readForm(context, MAX_FORM_BYTES))?.get("image");
        if (image === null || image === undefined || typeof image === "string" || image.size === 0) {
          sendJson(context.response, 200, { status: false, message: "Choose an image to upload." });
          return;
        }
        if (image.size > editorImageMaxBytes) {
          sendJson(context.response, 200, { status: false, message: "Image must be smaller than 2MB." });
          return;
        }
        if (!/^image\/(png|jpeg|gif|webp)$/.test(image.type)) {
          sendJson(context.response, 200, {
            status: false,
            message: "Upload a PNG, JPEG, GIF or WebP image.",
          });
          return;
        }
        const name = `${crypto.randomUUID()}.${image.type.slice("image/".length)}`;
        storeImage(name, { type: image.type, bytes: Buffer.from(await image.arrayBuffer()) });
        sendJson(context.response, 200, { status: true, url: `/storage/editor-images/${name}` });
      },
    },
    {
      method: "GET",
      path: "/storage/editor-images/:name",
      handler: ({ params, response }) => {
        const image = storedImage(params.name ?? "");
        if (image === undefined) {
          sendError(response, 404, "No such image.");
          return;
        }
        response.writeHead(200, {
          "Content-Type": image.type,
          "Content-Length": image.bytes.length,
          "X-Content-Type-Options": "nosniff",
        });
        response.end(image.bytes);
      },
    },
    {
      method: "GET",
      path: "/get-email-template-content/:id",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const design = findDesign(Number(context.params.id));
        if (design === undefined || design.designType !== "template") {
          sendJson(context.response, 404, { status: false, message: "This template no longer exists." });
          return;
        }
        sendJson(context.response, 200, { status: true, editorContent: design.editorContent });
      },
    },
    {
      method: "GET",
      path: "/email-template-design-duplicate/:id",
      handler: ({ params, url, response }) => {
        const design = findDesign(Number(params.id));
        const kind = url.searchParams.get("designType") === "template" ? "template" : "design";
        const body = design
          ? `<p>Copy “${escapeHtml(design.name)}” as a new ${kind}.</p>`
          : "<p>This email design no longer exists.</p>";
        const page = `<!DOCTYPE html><html lang="en"><head><meta charset="utf-8"><title>Create Email Template Design</title></head><body><h1>Create Email Template Design</h1>${body}</body></html>`;
        response.writeHead(design ? 200 : 404, {
          "Content-Type": "text/html; charset=utf-8",
          "Content-Length": Buffer.byteLength(page),
        });
        response.end(page);
      },
    },
    {
      method: "GET",
      path: "/__test/email-test-mails",
      handler: ({ response }) => sendJson(response, 200, { mails: sentTestMails() }),
    },
    {
      // The e-mail HTML a design was last saved with, which the service sends with.
      method: "GET",
      path: "/__test/email-designs/:id/html",
      handler: (context) => {
        const design = designOr404(context);
        if (design !== undefined) sendJson(context.response, 200, { html: design.html ?? null });
      },
    },
  ],
};
