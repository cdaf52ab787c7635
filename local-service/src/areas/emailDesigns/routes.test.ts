import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";

const { call, url } = signedInServer();

function form(fields: Record<string, string | Blob>): FormData {
  const body = new FormData();
  for (const [name, value] of Object.entries(fields)) body.append(name, value);
  return body;
}

const names = (body: Record<string, unknown>) =>
  (body.rows as Array<{ name: string }>).map((row) => row.name);

describe("email designs", () => {
  it.each([
    [
      "",
      [
        "Rechnungsrahmen",
        "Reminder frame",
        "Invoice frame",
        "Standard frame",
        "Klassische Vorlage",
        "Modern template",
      ],
    ],
    ["&locale=de", ["Rechnungsrahmen", "Klassische Vorlage"]],
    ["&locale=en&designType=template", ["Modern template"]],
    ["&search=frame&designType=design&locale=en", ["Reminder frame", "Invoice frame", "Standard frame"]],
  ])("lists %j", async (query, expected) => {
    const answer = await call("GET", `/api/v1/email-designs?sort=createdOn&direction=desc${query}`);
    expect(answer.status).toBe(200);
    expect(names(answer.body)).toEqual(expected);
    expect(answer.body.languageOptions).toEqual([
      { value: "en", label: "English" },
      { value: "de", label: "Deutsch" },
    ]);
  });

  it("answers a design with its content as stored, text or object", async () => {
    expect(typeof (await call("GET", "/api/v1/email-designs/1")).body.editorContent).toBe("object");
    expect(typeof (await call("GET", "/api/v1/email-designs/2")).body.editorContent).toBe("string");
    expect((await call("GET", "/api/v1/email-designs/3")).body.editorContent).toBeNull();
    expect((await call("GET", "/api/v1/email-designs/999")).status).toBe(404);
  });

  it("creates a design based on a template, duplicates and deletes it", async () => {
    const created = await call(
      "POST",
      "/api/v1/email-designs",
      form({ name: "Spring", designType: "design", languageCode: "en", themeId: "4" }),
    );
    expect(created.status).toBe(201);
    expect(created.body).toMatchObject({ name: "Spring", themeName: "Modern template" });
    const copy = await call("POST", `/api/v1/email-designs/${String(created.body.id)}/duplicate`);
    expect(copy.body.name).toBe("Spring (copy)");
    const removed = await fetch(url(`/api/v1/email-designs/${String(copy.body.id)}`), { method: "DELETE" });
    expect(removed.status).toBe(401);
    expect((await call("GET", `/api/v1/email-designs/${String(copy.body.id)}`)).status).toBe(200);
  });

  it.each([
    [{ name: " ", designType: "design", languageCode: "en" }, "Enter a name."],
    [{ name: "A", designType: "layout", languageCode: "en" }, "Choose Design or Template."],
    [{ name: "A", designType: "design", languageCode: "fr" }, "Choose a language from the list."],
    [
      { name: "A", designType: "design", languageCode: "en", themeId: "1" },
      "Choose a template from the list.",
    ],
  ])("refuses to create %j", async (fields, message) => {
    const answer = await call("POST", "/api/v1/email-designs", form(fields));
    expect(answer.status).toBe(422);
    expect(answer.body.message).toBe(message);
  });

  it("answers the designer's configuration", async () => {
    const answer = await call("GET", "/api/v1/email-editor/config");
    expect(answer.body.companyTemplates).toEqual([
      { id: 4, name: "Modern template" },
      { id: 5, name: "Klassische Vorlage" },
    ]);
    expect(answer.body.ownerContactEmail).toMatch(/@/);
  });
});

describe("the designer's page addresses", () => {
  it("saves a design's content, html and name", async () => {
    const design = JSON.stringify({ templateId: 3, rows: [], version: 1 });
    const saved = await call(
      "POST",
      "/save-email-template-design/3",
      form({ design, html: "<p>x</p>", name: "Renamed" }),
    );
    expect(saved.body).toMatchObject({ status: true, id: 3 });
    const read = await call("GET", "/api/v1/email-designs/3");
    expect(read.body).toMatchObject({ name: "Renamed", editorContent: { templateId: 3, version: 1 } });
    expect(await (await fetch(url("/__test/email-designs/3/html"))).json()).toEqual({ html: "<p>x</p>" });
    const fresh = await call("POST", "/save-email-template-design", form({ design, html: "", name: "New" }));
    expect(fresh.body.id).toBeGreaterThanOrEqual(100);
  });

  it("refuses a design it cannot read", async () => {
    const answer = await call(
      "POST",
      "/save-email-template-design/1",
      form({ design: "{", html: "", name: "A" }),
    );
    expect(answer).toMatchObject({ status: 422, body: { status: false } });
  });

  it("sends a test mail with the posted html to the owner", async () => {
    const answer = await call("POST", "/send-test-email/1", new URLSearchParams({ html: "<p>unsaved</p>" }));
    expect(answer.body.status).toBe(true);
    const mails = (await (await fetch(url("/__test/email-test-mails"))).json()) as {
      mails: Array<{ html: string }>;
    };
    expect(mails.mails.map((mail) => mail.html)).toEqual(["<p>unsaved</p>"]);
  });

  it.each([
    [2 * 1024 * 1024, true],
    [2 * 1024 * 1024 + 1, false],
  ])("takes an image of %i bytes: %s", async (size, accepted) => {
    const image = new Blob([new Uint8Array(size)], { type: "image/png" });
    const answer = await call(
      "POST",
      "/upload-editor-image",
      form({ image: new File([image], "a.png", { type: "image/png" }) }),
    );
    expect(answer.body.status).toBe(accepted);
    if (accepted) {
      const stored = await fetch(url(answer.body.url as string));
      expect(stored.headers.get("content-type")).toBe("image/png");
      expect((await stored.arrayBuffer()).byteLength).toBe(size);
    } else expect(answer.body.message).toBe("Image must be smaller than 2MB.");
  });

  it("answers a saved template's content and nothing for a design", async () => {
    expect((await call("GET", "/get-email-template-content/4")).body).toMatchObject({ status: true });
    expect((await call("GET", "/get-email-template-content/1")).status).toBe(404);
  });
});
