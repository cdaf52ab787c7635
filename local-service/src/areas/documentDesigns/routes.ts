import { z } from "zod";
import { readBody } from "../../http/body.js";
import { readFormParts } from "../../http/multipart.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { RequestContext, RouteModule } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import {
  blockSampleContent,
  designLabels,
  designPlaceholders,
  documentTypeProfiles,
  layoutPresets,
  samplePng,
  themeNames,
  type StoredDesign,
} from "./seed.js";
import {
  addDocumentDesign,
  defaultDocumentDesign,
  findDocumentDesign,
  listDocumentDesigns,
  removeDocumentDesign,
  replaceDesign,
  resetDocumentDesigns,
  saveDesignBags,
  saveDesignTemplate,
  setDefaultDocumentDesign,
} from "./store.js";
import { designPreviewPdf, withoutUploadedImages } from "./transfer.js";

/** The design as the designer edits it: the layout under `design`, the settings bags beside it. */
function designState(design: StoredDesign, language: string) {
  return {
    design: {
      id: design.id,
      isDefault: design.isDefault,
      createdOn: { date: design.createdOn },
      modifiedOn: { date: design.modifiedOn },
      template: structuredClone(design.template),
    },
    ...structuredClone(design.bags),
    id: design.id,
    document_type: "invoice",
    language,
    title: "Invoice",
    isSystem: design.isSystem,
    createdOn: { date: design.createdOn },
    modifiedOn: { date: design.modifiedOn },
  };
}

function designerData(design: StoredDesign, language: string) {
  return {
    document_design: designState(design, language),
    designDefault: designState(defaultDocumentDesign(), language),
    labels: designLabels,
    placeholders: designPlaceholders,
    documentTypes: documentTypeProfiles,
    routes: { documentDesignPreview: "/api/v1/document-designs/preview" },
    choices: {
      documentTemplateDesigns: Object.fromEntries(
        listDocumentDesigns().map((entry) => [entry.name, entry.id]),
      ),
    },
    templates: themeNames.map((name) => ({ name, preview: `/images/icons/theme-${name}.png` })),
    layoutPresets,
    blockSampleContent,
    currencySymbol: "€",
    decimalSymbol: ",",
    thousandSymbol: ".",
    companySelectBoxCodeChoicesChoices: [{ selectboxCode: "colours", selectboxName: "Colours" }],
  };
}

const previewBody = z.object({
  documentDesignId: z.union([z.number(), z.string()]).optional().nullable(),
  language: z.string().optional().nullable(),
});

function sendPng(context: RequestContext): void {
  context.response.writeHead(200, {
    "Content-Type": "image/png",
    "Content-Length": samplePng.length,
    "X-Content-Type-Options": "nosniff",
    "Cache-Control": "public, max-age=3600",
  });
  context.response.end(samplePng);
}

const MAX_NAME_FORM_BYTES = 64 * 1024;

function designOr404(context: RequestContext): StoredDesign | undefined {
  const design = findDocumentDesign(Number(context.params.id));
  if (design === undefined) sendError(context.response, 404, "This design no longer exists.");
  return design;
}

const imageName = /^[\w.-]+\.(png|jpe?g)$/i;

const layoutBody = z.looseObject({ template: z.record(z.string(), z.unknown()) });

const bagsBody = z
  .object({
    documentColumns: z.record(z.string(), z.unknown()),
    documentSettings: z.record(z.string(), z.unknown()),
    documentColumnLabels: z.record(z.string(), z.unknown()),
    documentSettingLabels: z.record(z.string(), z.unknown()),
    flexFields: z.record(z.string(), z.unknown()),
    texts: z.record(z.string(), z.unknown()),
    attachments: z.record(z.string(), z.unknown()),
    documentTerms: z.record(z.string(), z.unknown()),
  })
  .partial();

const designPreviewBody = z.looseObject({
  design: z.looseObject({
    id: z.union([z.number(), z.string()]).optional().nullable(),
    template: z.looseObject({}).optional(),
  }),
});

const designFile = z.looseObject({
  name: z.string().optional(),
  template: z.record(z.string(), z.unknown()),
  bags: bagsBody.optional(),
});

/** The layout as the designer's layout switch reads it. */
function designRecord(design: StoredDesign) {
  return {
    id: design.id,
    name: design.name,
    isDefault: design.isDefault,
    isSystem: design.isSystem,
    template: structuredClone(design.template),
  };
}

const uploadTypes: Record<string, { extension: string; magic: number[] }> = {
  "image/png": { extension: "png", magic: [0x89, 0x50, 0x4e, 0x47] },
  "image/jpeg": { extension: "jpg", magic: [0xff, 0xd8, 0xff] },
};
const MAX_UPLOAD_BYTES = 5 * 1024 * 1024;
let uploadCount = 0;

export const documentDesigns: RouteModule = {
  name: "documentDesigns",
  reset: () => {
    resetDocumentDesigns();
    uploadCount = 0;
  },
  routes: [
    {
      method: "POST",
      path: "/api/v1/document-designs/preview",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const body = await readBody(context.request, designPreviewBody);
        const id = body.design.id;
        const stored = id == null ? undefined : findDocumentDesign(Number(id));
        const grid = body.design.template?.grid as { placements?: unknown[] } | undefined;
        const pdf = await designPreviewPdf(
          stored?.name ?? "Design",
          Array.isArray(grid?.placements) ? grid.placements.length : 0,
        );
        context.response.writeHead(200, {
          "Content-Type": "application/pdf",
          "Content-Length": pdf.length,
          "Cache-Control": "no-store",
        });
        context.response.end(Buffer.from(pdf));
      },
    },
    {
      method: "GET",
      path: "/api/v1/document-designs/:id",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const design = findDocumentDesign(Number(context.params.id));
        if (design === undefined) {
          sendJson(context.response, 404, { message: "Layout not found", msg: "Layout not found" });
          return;
        }
        sendJson(context.response, 200, { data: designRecord(design) });
      },
    },
    {
      method: "PUT",
      path: "/api/v1/document-designs/:id",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const design = designOr404(context);
        if (design === undefined) return;
        const body = await readBody(context.request, layoutBody);
        saveDesignTemplate(design, body.template);
        sendJson(context.response, 200, { status: true, id: design.id });
      },
    },
    {
      method: "PUT",
      path: "/api/v1/document-designs/:id/settings",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const design = designOr404(context);
        if (design === undefined) return;
        saveDesignBags(design, await readBody(context.request, bagsBody));
        sendJson(context.response, 200, { status: true });
      },
    },
    {
      method: "GET",
      path: "/api/v1/document-designs/:id/export",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const design = designOr404(context);
        if (design === undefined) return;
        const text = JSON.stringify(
          { name: design.name, template: design.template, bags: design.bags },
          null,
          2,
        );
        context.response.writeHead(200, {
          "Content-Type": "application/json; charset=utf-8",
          "Content-Disposition": 'attachment; filename="design.json"',
          "Content-Length": Buffer.byteLength(text),
          "Cache-Control": "no-store",
        });
        context.response.end(text);
      },
    },
    {
      method: "POST",
      path: "/api/v1/document-designs/:id/import",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const design = designOr404(context);
        if (design === undefined) return;
        const parsed = designFile.safeParse(await readBody(context.request, z.unknown()));
        if (!parsed.success) {
          sendJson(context.response, 422, { error: "This file is not a design export." });
          return;
        }
        const { template, cleared } = withoutUploadedImages(parsed.data.template);
        replaceDesign(design, template, parsed.data.bags ?? {});
        sendJson(context.response, 200, { status: true, clearedImages: cleared });
      },
    },
    {
      method: "POST",
      path: "/company-save-design-uploads",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const parts = await readFormParts(context.request, MAX_UPLOAD_BYTES);
        const file = parts.find((part) => part.filename !== null);
        const kind = file?.contentType ? uploadTypes[file.contentType] : undefined;
        if (!file || !kind || !kind.magic.every((byte, index) => file.data[index] === byte)) {
          sendJson(context.response, 422, { message: "Choose a JPEG or PNG image." });
          return;
        }
        uploadCount += 1;
        const name = `upload_${uploadCount}.${kind.extension}`;
        sendJson(context.response, 200, {
          name,
          originalname: file.filename,
          type: file.contentType,
          thumbnail: `/storage/design_image/${name}`,
        });
      },
    },
    {
      method: "GET",
      path: "/api/v1/document-designs",
      handler: (context) => {
        if (requireUser(context) === null) return;
        sendJson(context.response, 200, {
          layouts: listDocumentDesigns().map(
            ({ id, name, isDefault, isSystem, createdBy, createdOn, modifiedOn }) => ({
              id,
              name,
              isDefault,
              isSystem,
              createdBy,
              createdOn,
              modifiedOn,
            }),
          ),
        });
      },
    },
    {
      method: "POST",
      path: "/api/v1/document-designs",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const parts = await readFormParts(context.request, MAX_NAME_FORM_BYTES);
        const name =
          parts
            .find((part) => part.name === "name")
            ?.data.toString("utf8")
            .trim() ?? "";
        if (name === "") {
          sendJson(context.response, 422, { message: "Enter a name.", errors: { name: "Enter a name." } });
          return;
        }
        const design = addDocumentDesign(name);
        sendJson(context.response, 201, { id: design.id, name: design.name });
      },
    },
    {
      method: "POST",
      path: "/api/v1/document-designs/:id/duplicate",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const design = designOr404(context);
        if (design === undefined) return;
        const copy = addDocumentDesign(`${design.name} (copy)`, design);
        sendJson(context.response, 201, { status: true, id: copy.id });
      },
    },
    {
      method: "POST",
      path: "/api/v1/document-designs/:id/set-default",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const design = designOr404(context);
        if (design === undefined) return;
        setDefaultDocumentDesign(design.id);
        sendJson(context.response, 200, { status: true });
      },
    },
    {
      method: "DELETE",
      path: "/api/v1/document-designs/:id",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const design = designOr404(context);
        if (design === undefined) return;
        if (design.isSystem) {
          sendError(context.response, 403, "A system design cannot be deleted.");
          return;
        }
        removeDocumentDesign(design.id);
        sendJson(context.response, 200, { status: true });
      },
    },
    {
      method: "GET",
      path: "/api/v1/document-designs/:id/editor-config",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const design = findDocumentDesign(Number(context.params.id));
        if (design === undefined) {
          sendError(context.response, 404, "This design no longer exists.");
          return;
        }
        sendJson(
          context.response,
          200,
          designerData(design, context.url.searchParams.get("language") ?? "en"),
        );
      },
    },
    {
      method: "POST",
      path: "/api/v1/documents/:type/preview-canvas",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const body = await readBody(context.request, previewBody);
        const wanted =
          body.documentDesignId == null ? undefined : findDocumentDesign(Number(body.documentDesignId));
        const data = designerData(wanted ?? defaultDocumentDesign(), body.language ?? "en");
        sendJson(context.response, 200, {
          ...data,
          document_design: { ...data.document_design, document_type: context.params.type },
        });
      },
    },
    {
      method: "GET",
      path: "/storage/design_image/:name",
      handler: (context) => {
        if (!imageName.test(context.params.name ?? "")) sendError(context.response, 404, "No such image.");
        else sendPng(context);
      },
    },
    {
      method: "GET",
      path: "/images/icons/:name",
      handler: (context) => {
        if (!imageName.test(context.params.name ?? "")) sendError(context.response, 404, "No such image.");
        else sendPng(context);
      },
    },
  ],
};
