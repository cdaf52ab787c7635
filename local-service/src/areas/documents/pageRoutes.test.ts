import { PDFDocument } from "pdf-lib";
import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";
import { attachmentKind } from "./attachments.js";

const { call, url } = signedInServer();

const attachmentsPath = "/api/v1/documents/invoice/1001/attachments";

function upload(name: string, content = "hello", type = "text/plain") {
  const form = new FormData();
  form.append("file", new Blob([content], { type }), name);
  return call("POST", attachmentsPath, form);
}

describe("document attachments", () => {
  it("lists, uploads, serves and deletes a document's files", async () => {
    const before = await call("GET", attachmentsPath);
    expect(before.body.files).toHaveLength(1);

    const added = await upload("../../Quote scan (1).png", "png-bytes", "image/png");
    expect(added.status).toBe(201);
    expect(added.body).toMatchObject({ originalName: "../../Quote scan (1).png", type: "image" });
    const name = String(added.body.name);
    expect(name).not.toContain("/");

    const listed = await call("GET", attachmentsPath);
    expect(listed.body.files).toHaveLength(2);

    const download = await fetch(url(String(added.body.downloadUrl)), {
      headers: { Authorization: (await signedInAuth()) ?? "" },
    });
    expect(download.status).toBe(200);
    expect(await download.text()).toBe("png-bytes");
    expect(download.headers.get("content-disposition")).toContain("Quote%20scan%20(1).png");

    const removed = await call("DELETE", `${attachmentsPath}/${encodeURIComponent(name)}`);
    expect(removed.status).toBe(200);
    const again = await call("DELETE", `${attachmentsPath}/${encodeURIComponent(name)}`);
    expect(again.status).toBe(404);
    expect((await call("GET", attachmentsPath)).body.files).toHaveLength(1);
  });

  it("refuses an upload without a file and an unsigned request", async () => {
    const empty = await call("POST", attachmentsPath, new FormData());
    expect(empty.status).toBe(422);
    const unsigned = await fetch(url(attachmentsPath));
    expect(unsigned.status).toBe(401);
  });

  it.each([
    ["invoice.PDF", "pdf"],
    ["photo.jpeg", "image"],
    ["lines.xlsx", "excel"],
    ["letter.docx", "word"],
    ["bundle.zip", "archive"],
    ["notes.txt", "file"],
    ["no-extension", "file"],
  ])("names the kind of %s as %s", (name, kind) => {
    expect(attachmentKind(name)).toBe(kind);
  });
});

describe("document history", () => {
  it("answers a document's events newest first and none for another type", async () => {
    const history = await call("GET", "/api/v1/documents/1001/history?documentType=invoice");
    const events = history.body.events as Array<{ action: string }>;
    expect(events.map((event) => event.action)).toEqual(["send_mail", "final", "partner_sync", "create"]);
    const other = await call("GET", "/api/v1/documents/1001/history?documentType=quote");
    expect(other.body.events).toEqual([]);
  });
});

describe("print preview", () => {
  it("answers a PDF with a page per 32 lines of the sent payload", async () => {
    const lines = Array.from({ length: 40 }, (_, index) => ({
      lineType: 1,
      description: `Line ${index + 1} — ünïcode ✓`,
      quantity: "1",
      priceUnit: "2.50",
      amountTotalExclTax: 2.5,
      amountTax: 0.53,
    }));
    const response = await fetch(url("/api/v1/documents/invoice/print-preview"), {
      method: "POST",
      headers: { Authorization: (await signedInAuth()) ?? "", "Content-Type": "application/json" },
      body: JSON.stringify({ id: null, documentNumber: null, currency: "EUR", lines }),
    });
    expect(response.status).toBe(200);
    expect(response.headers.get("content-type")).toBe("application/pdf");
    const pdf = await PDFDocument.load(await response.arrayBuffer());
    expect(pdf.getPageCount()).toBe(2);
  });
});

describe("opportunities of a quote", () => {
  it("creates one opportunity per quote and answers it by document", async () => {
    const quote = await call("POST", "/api/v1/documents", { documentType: "quote" });
    const id = String(quote.body.id);
    expect((await call("GET", `/api/v1/crm/opportunities/by-document/${id}`)).body).toEqual({
      opportunity: null,
    });
    const created = await call("POST", `/api/v1/crm/opportunities/from-document/${id}`);
    expect(created.body).toMatchObject({ existing: false });
    const again = await call("POST", `/api/v1/crm/opportunities/from-document/${id}`);
    expect(again.body).toEqual({ id: created.body.id, existing: true });
    const found = await call("GET", `/api/v1/crm/opportunities/by-document/${id}`);
    expect(found.body.opportunity).toMatchObject({ id: created.body.id, status: "open" });
    expect((await call("POST", "/api/v1/crm/opportunities/from-document/1001")).status).toBe(404);
  });
});

async function signedInAuth(): Promise<string | null> {
  const { demoUser } = await import("../users/store.js");
  const response = await fetch(url("/api/security/authentication_token"), {
    method: "POST",
    headers: { "Content-Type": "application/json" },
    body: JSON.stringify({ email: demoUser.email, password: demoUser.password }),
  });
  return `Bearer ${((await response.json()) as { token: string }).token}`;
}
