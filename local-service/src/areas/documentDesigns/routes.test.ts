import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";

const { call, fetchFile, url } = signedInServer();

type Designer = {
  document_design: {
    design: { id: number; template: Record<string, unknown> };
    document_type: string;
    language: string;
  };
  placeholders: Record<string, string>;
  documentTypes: Record<string, { defaults: Record<string, Record<string, unknown>> }>;
  templates: { name: string }[];
  layoutPresets: { tags: string[]; orientation: string }[];
};

describe("document designs", () => {
  it("lists the designs with the system default first", async () => {
    const { status, body } = await call("GET", "/api/v1/document-designs");
    expect(status).toBe(200);
    const layouts = body.layouts as { id: number; name: string; isDefault: boolean; isSystem: boolean }[];
    expect(layouts.map((layout) => [layout.id, layout.isDefault, layout.isSystem])).toEqual([
      [1, true, true],
      [2, false, false],
      [3, false, false],
    ]);
  });

  it("answers a design's designer data, the older one with its fields as JSON text", async () => {
    const { body } = await call("GET", "/api/v1/document-designs/3/editor-config");
    const data = body as unknown as Designer;
    expect(typeof data.document_design.design.template.grid).toBe("string");
    expect(data.templates).toHaveLength(8);
    expect(data.documentTypes.invoice?.defaults.documentSettings).toEqual({ showDateDelivery: false });
    expect(data.layoutPresets.some((preset) => preset.tags.includes("gst"))).toBe(true);
    expect(data.layoutPresets.some((preset) => preset.orientation === "L")).toBe(true);
    expect((await call("GET", "/api/v1/document-designs/99/editor-config")).status).toBe(404);
  });

  it.each([
    [{ documentDesignId: 2, language: "nl" }, 2, "nl"],
    [{}, 1, "en"],
    [{ documentDesignId: 404 }, 1, "en"],
  ])("a preview for %o draws design %i in %s", async (request, id, language) => {
    const { body } = await call("POST", "/api/v1/documents/quote/preview-canvas", request);
    const data = body as unknown as Designer;
    expect([
      data.document_design.design.id,
      data.document_design.language,
      data.document_design.document_type,
    ]).toEqual([id, language, "quote"]);
    expect(data.placeholders["[companyVatNumber]"]).toBe("NL123456789B01");
  });

  const form = (name: string) => {
    const body = new FormData();
    body.set("name", name);
    return body;
  };
  const listed = async () =>
    (
      (await call("GET", "/api/v1/document-designs")).body.layouts as {
        id: number;
        name: string;
        isDefault: boolean;
      }[]
    ).map((layout) => [layout.id, layout.name, layout.isDefault]);

  it("creates a named design on the default's layout and refuses a blank name", async () => {
    expect(await call("POST", "/api/v1/document-designs", form("  Letterhead  "))).toEqual({
      status: 201,
      body: { id: 4, name: "Letterhead" },
    });
    const created = await call("GET", "/api/v1/document-designs/4/editor-config");
    expect((created.body as unknown as Designer).document_design.design.id).toBe(4);
    expect((await call("POST", "/api/v1/document-designs", form("   "))).status).toBe(422);
    expect(await listed()).toHaveLength(4);
  });

  it("duplicates, sets the default and deletes; a system design is never deleted", async () => {
    expect((await call("POST", "/api/v1/document-designs/2/duplicate")).status).toBe(201);
    expect((await call("POST", "/api/v1/document-designs/4/set-default")).body).toEqual({ status: true });
    expect(await listed()).toEqual([
      [1, "Standard", false],
      [2, "Notes and bank details", false],
      [3, expect.any(String), false],
      [4, "Notes and bank details (copy)", true],
    ]);
    expect(await call("DELETE", "/api/v1/document-designs/1")).toEqual({
      status: 403,
      body: { message: "A system design cannot be deleted." },
    });
    expect((await call("DELETE", "/api/v1/document-designs/2")).status).toBe(200);
    expect((await call("DELETE", "/api/v1/document-designs/2")).status).toBe(404);
    expect((await call("POST", "/api/v1/document-designs/9/duplicate")).status).toBe(404);
    expect((await listed()).map(([id]) => id)).toEqual([1, 3, 4]);
  });

  it("serves stored pictures and refuses other names", async () => {
    const image = await fetch(url("/storage/design_image/demo-logo.png"));
    expect([image.status, image.headers.get("content-type")]).toEqual([200, "image/png"]);
    expect((await fetch(url("/images/icons/pdf_icon.png"))).status).toBe(200);
    expect((await fetch(url("/storage/design_image/notes.html"))).status).toBe(404);
  });

  it("saves the layout and the settings bags, terms included, and answers them again", async () => {
    const before = (await call("GET", "/api/v1/document-designs/2/editor-config"))
      .body as unknown as Designer;
    const template = { ...before.document_design.design.template, base: "grey" };
    expect(await call("PUT", "/api/v1/document-designs/2", { id: 2, template })).toEqual({
      status: 200,
      body: { status: true, id: 2 },
    });
    const terms = { documentTermText: "<p>Net 30</p>" };
    expect((await call("PUT", "/api/v1/document-designs/2/settings", { documentTerms: terms })).status).toBe(
      200,
    );
    const after = (await call("GET", "/api/v1/document-designs/2/editor-config")).body as unknown as {
      document_design: { design: { template: { base: string } }; documentTerms: unknown };
    };
    expect([after.document_design.design.template.base, after.document_design.documentTerms]).toEqual([
      "grey",
      terms,
    ]);
    expect((await call("GET", "/api/v1/document-designs/2")).body).toMatchObject({ data: { id: 2 } });
    expect((await call("GET", "/api/v1/document-designs/99")).body).toMatchObject({
      msg: "Layout not found",
    });
    expect((await call("PUT", "/api/v1/document-designs/2", { template: "nope" })).status).toBe(400);
    expect((await call("PUT", "/api/v1/document-designs/99/settings", {})).status).toBe(404);
  });

  it("answers a preview of the design as a PDF", async () => {
    const response = await fetchFile("/api/v1/document-designs/preview", {
      method: "POST",
      headers: { "Content-Type": "application/json" },
      body: JSON.stringify({ design: { id: 2, template: { grid: { placements: [{}, {}] } } } }),
    });
    expect(response.headers.get("content-type")).toBe("application/pdf");
    expect(
      Buffer.from(await response.arrayBuffer())
        .subarray(0, 5)
        .toString(),
    ).toBe("%PDF-");
  });

  it("exports a design file and imports it into another design without its images", async () => {
    const exported = await fetchFile("/api/v1/document-designs/2/export");
    expect(exported.headers.get("content-disposition")).toContain("design.json");
    const file = (await exported.json()) as { template: { grid: { placements: { content: unknown }[] } } };
    const [first, ...rest] = file.template.grid.placements;
    file.template.grid.placements = [{ ...first, content: { imageFile: "logo.png" } }, ...rest];
    expect(await call("POST", "/api/v1/document-designs/3/import", file)).toEqual({
      status: 200,
      body: { status: true, clearedImages: 1 },
    });
    const imported = (await call("GET", "/api/v1/document-designs/3")).body as {
      data: { template: { grid: { placements: { content: unknown }[] } } };
    };
    expect(imported.data.template.grid.placements[0]?.content).toEqual({ imageFile: null });
    expect(await call("POST", "/api/v1/document-designs/3/import", { hello: 1 })).toEqual({
      status: 422,
      body: { error: "This file is not a design export." },
    });
  });

  it.each([
    ["logo.png", "image/png", [0x89, 0x50, 0x4e, 0x47, 0x0d], 200],
    ["photo.jpg", "image/jpeg", [0xff, 0xd8, 0xff, 0xe0], 200],
    ["page.html", "image/png", [0x3c, 0x68, 0x74], 422],
    ["notes.txt", "text/plain", [0x68, 0x69], 422],
  ])("an upload of %s answers %i", async (name, type, bytes, status) => {
    const form = new FormData();
    form.set("file", new Blob([new Uint8Array(bytes)], { type }), name);
    const answer = await call("POST", "/company-save-design-uploads", form);
    expect(answer.status).toBe(status);
    if (status === 200) {
      expect(answer.body).toMatchObject({
        originalname: name,
        type,
        thumbnail: expect.stringMatching(/^\/storage\/design_image\//),
      });
    }
  });
});
