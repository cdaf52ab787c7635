import { createServer, type Server } from "node:http";
import type { AddressInfo } from "node:net";
import { PDFDocument } from "pdf-lib";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { createApp } from "../../app.js";

let server: Server;
let base: string;

beforeAll(async () => {
  server = createServer(createApp());
  await new Promise<void>((resolve) => server.listen(0, "127.0.0.1", resolve));
  base = `http://127.0.0.1:${(server.address() as AddressInfo).port}`;
});

afterAll(async () => {
  server.closeAllConnections();
  await new Promise((resolve) => server.close(resolve));
});

const party = (name: string) => ({
  name,
  contactName: "",
  email: "",
  phone: "",
  taxNumber: "",
  street: "",
  postalCode: "",
  city: "",
  countryCode: "",
});

const document = (fields: Record<string, unknown> = {}) => ({
  seller: party("Harbour Studio"),
  buyer: party("Lindqvist & Sons"),
  lines: [
    { description: "Design work", quantity: "2", unitPrice: "150.00", taxPercentage: "20" },
    { description: "Printing", quantity: "1", unitPrice: "80", taxPercentage: "0" },
  ],
  documentNumber: "INV-0042",
  dateDocument: "2026-12-14",
  dateDue: "",
  currency: "EUR",
  notes: "",
  template: "default",
  layout: null,
  documentTitle: null,
  logo: null,
  ...fields,
});

const post = (path: string, body: unknown) =>
  fetch(`${base}${path}`, {
    method: "POST",
    headers: { "Content-Type": "application/json" },
    body: JSON.stringify(body),
  });

describe("generator options", () => {
  it("offers templates, layouts and samples with pictures the service serves", async () => {
    const options = (await (await fetch(`${base}/api/v1/free/options`)).json()) as {
      templates: { name: string }[];
      layouts: unknown[];
      samples: { lines: unknown[]; preview: string }[];
    };
    expect(options.templates.map((entry) => entry.name)).toContain("default");
    expect(options.layouts.length).toBeGreaterThan(0);
    expect(options.samples.length).toBeGreaterThan(1);
    for (const sample of options.samples) {
      expect(sample.lines.length).toBeGreaterThan(0);
      const picture = await fetch(`${base}${sample.preview}`);
      expect(picture.headers.get("content-type")).toBe("image/svg+xml");
    }
    expect((await fetch(`${base}/images/free/sample/none.svg`)).status).toBe(404);
  });
});

describe("preview HTML", () => {
  it("draws the parties, lines and totals on an A4 page", async () => {
    const response = await post("/api/v1/free/invoice/preview-html", document());
    expect(response.status).toBe(200);
    expect(response.headers.get("content-type")).toMatch(/^text\/html/);
    const html = await response.text();
    expect(html).toContain("width: 794px");
    expect(html).toContain("Lindqvist &amp; Sons");
    expect(html).toContain("€380.00"); // 300 + 80
    expect(html).toContain("€440.00"); // with 60 tax
  });

  it("escapes every value and keeps only an inline picture as the logo", async () => {
    const hostile = '<img src=x onerror="alert(1)">';
    const html = await (
      await post(
        "/api/v1/free/invoice/preview-html",
        document({
          seller: party(hostile),
          notes: "</style><script>alert(2)</script>",
          documentTitle: '"><svg onload=alert(3)>',
          layout: '"><b>',
          lines: [{ description: hostile, quantity: "1", unitPrice: "1", taxPercentage: "0" }],
          logo: 'javascript:alert(4)//data:image/png;base64,AAAA"',
        }),
      )
    ).text();
    expect(html).not.toMatch(/<script|<svg|onerror="|<b>|javascript:/);
    expect(html).toContain("&lt;img src=x onerror=&quot;alert(1)&quot;&gt;");
  });

  it.each([
    ["data:image/png;base64,iVBORw0KGgo=", true],
    ["data:image/jpeg;base64,/9j/4AAQ", true],
    // The PDF cannot carry these, and the preview shows what the PDF will.
    ["data:image/webp;base64,UklGRg==", false],
    ["data:image/svg+xml;base64,PHN2Zz4=", false],
  ])("shows the logo %s: %s", async (logo, shown) => {
    const html = await (await post("/api/v1/free/invoice/preview-html", document({ logo }))).text();
    expect(html.includes(`src="${logo}"`)).toBe(shown);
  });

  it.each([
    [
      "/api/v1/free/receipt/preview-html",
      document(),
      404,
      "There is no free generator for that document type.",
    ],
    [
      "/api/v1/free/invoice/preview-html",
      document({ currency: "XYZ" }),
      400,
      "Choose one of USD, EUR, GBP, CAD, AUD or INR.",
    ],
    ["/api/v1/free/invoice/pdf", document({ lines: "none" }), 400, "The document could not be read."],
  ])("refuses %s with an error text", async (path, body, status, error) => {
    const response = await post(path, body);
    expect(response.status).toBe(status);
    expect(await response.json()).toEqual({ error });
  });
});

describe("PDF", () => {
  it("answers a PDF named after the number, with characters the font lacks replaced", async () => {
    const response = await post(
      "/api/v1/free/invoice/pdf",
      document({
        lines: [{ description: "Chai ☕ and ₹ ✓", quantity: "1", unitPrice: "5", taxPercentage: "0" }],
      }),
    );
    expect(response.status).toBe(200);
    expect(response.headers.get("content-type")).toBe("application/pdf");
    expect(response.headers.get("content-disposition")).toBe('attachment; filename="INV-0042.pdf"');
    const bytes = new Uint8Array(await response.arrayBuffer());
    expect(new TextDecoder().decode(bytes.slice(0, 5))).toBe("%PDF-");
    const pdf = await PDFDocument.load(bytes);
    expect(pdf.getPageCount()).toBe(1);
    expect(pdf.getTitle()).toBe("Invoice");
  });

  it("runs on to further pages for a long list and takes a PNG logo", async () => {
    const pixel =
      "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==";
    const lines = Array.from({ length: 120 }, (_, index) => ({
      description: `Item ${index + 1}`,
      quantity: "1",
      unitPrice: "1",
      taxPercentage: "0",
    }));
    const response = await post(
      "/api/v1/free/packingNote/pdf",
      document({ lines, logo: pixel, documentNumber: "" }),
    );
    expect(response.headers.get("content-disposition")).toBe('attachment; filename="packingNote.pdf"');
    const pdf = await PDFDocument.load(new Uint8Array(await response.arrayBuffer()));
    expect(pdf.getPageCount()).toBeGreaterThan(1);
  });
});
