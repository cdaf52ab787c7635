import assert from "node:assert/strict";
import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";

const { call } = signedInServer();

type Row = { id: number; documentNumber: string | null; documentStatus: number; createdOn: string };

const rows = async (query: string) => (await call("GET", `/api/v1/documents?${query}`)).body.rows as Row[];

describe("the document list of the source picker", () => {
  it("lists a type's documents, highest number first, drafts last, and searches number and account", async () => {
    const invoices = await rows("documentType=invoice&page=1&sort=documentNumber&direction=desc&search=");
    expect(invoices.slice(0, 5).map((row) => row.documentNumber)).toEqual([
      "INV-1004",
      "INV-1003",
      "INV-1002",
      "INV-1001",
      "INV-0310",
    ]);
    const drafts = invoices.filter((row) => row.documentStatus === 1);
    expect(drafts.map((row) => row.documentNumber)).toEqual([null, null, null, null]);
    expect(invoices.slice(-drafts.length)).toEqual(drafts);
    expect(
      (await rows("documentType=invoice&search=bharat")).every((row) => row.documentNumber !== "INV-1001"),
    ).toBe(true);
    expect((await rows("documentType=invoice&search=1002")).map((row) => row.documentNumber)).toEqual([
      "INV-1002",
    ]);
    expect((await rows("documentType=purchase")).map((row) => row.documentNumber).slice(0, 2)).toEqual([
      "PUR-2002",
      "PUR-2001",
    ]);
  });

  it("answers the next number of a type and of a chosen sequence without taking it", async () => {
    const first = await call("GET", "/api/v1/documents/next-number?documentType=invoice");
    expect(first.body).toEqual({ documentNumber: "INV-1005" });
    expect((await call("GET", "/api/v1/documents/next-number?documentType=invoice")).body).toEqual(
      first.body,
    );
    const exported = await call("GET", "/api/v1/documents/next-number?documentType=invoice&sequenceId=2");
    expect(exported.body).toEqual({ documentNumber: "EXP-0001" });
    expect((await call("GET", "/api/v1/documents/next-number?documentType=letter")).status).toBe(404);
  });
});

describe("documents raised from others", () => {
  it("credits one issued invoice into a draft credit note that names its source", async () => {
    const created = await call("POST", "/api/v1/documents/1001/duplicate", {
      documentType: "invoice",
      createType: "creditNote",
    });
    expect(created.status).toBe(201);
    const note = await call("GET", `/api/v1/documents/${String(created.body.id)}?documentType=creditNote`);
    expect(note.body).toMatchObject({ documentType: "creditNote", status: 1 });
    expect(note.body.sourceInvoices).toEqual([expect.objectContaining({ invoiceNumber: "INV-1001" })]);
  });

  it("merges issued invoices in the order chosen and refuses a draft among them", async () => {
    const merged = await call("POST", "/api/v1/documents/merge", {
      documentType: "invoice",
      createType: "creditNote",
      ids: [1004, 1001],
    });
    expect(merged.status).toBe(201);
    const note = await call("GET", `/api/v1/documents/${String(merged.body.id)}?documentType=creditNote`);
    const sources = note.body.sourceInvoices as Array<{ invoiceNumber: string }>;
    expect(sources.map((source) => source.invoiceNumber)).toEqual(["INV-1004", "INV-1001"]);

    const withDraft = await call("POST", "/api/v1/documents/merge", {
      documentType: "invoice",
      createType: "creditNote",
      ids: [1001, 1101],
    });
    expect(withDraft.status).toBe(422);
  });

  it("queues a reminder of an issued invoice only", async () => {
    const queued = await call("POST", "/api/v1/invoices/1001/reminder");
    expect(queued.body.msg).toContain("INV-1001");
    expect((await call("POST", "/api/v1/invoices/1101/reminder")).status).toBe(422);
    const history = await call("GET", "/api/v1/documents/1001/history?documentType=invoice");
    expect((history.body.events as Array<{ action: string }>)[0]?.action).toBe("payment_reminder_created");
  });

  it("moves a document to the recycle bin once", async () => {
    expect((await call("DELETE", "/api/v1/documents/1101/delete?documentType=invoice")).status).toBe(200);
    expect((await call("DELETE", "/api/v1/documents/1101/delete?documentType=invoice")).status).toBe(404);
    expect((await call("GET", "/api/v1/documents/1101?documentType=invoice")).status).toBe(404);
  });
});

describe("a quote converted into an invoice", () => {
  type QuoteRow = Row & { documentStatusAction: number | null; documentStatusAccount: number | null };
  type Dashboard = { quotesOpen: { count: number }; outstandingQuotesAging: { count: number }[] };
  const quoteRow = async (id: number) =>
    ((await call("GET", "/api/v1/documents?documentType=quote&pageSize=100")).body.rows as QuoteRow[]).find(
      (row) => row.id === id,
    );
  const dashboard = async () => (await call("GET", "/api/v1/dashboard")).body as Dashboard;
  const agedQuotes = (figures: Dashboard) =>
    figures.outstandingQuotesAging.reduce((sum, bucket) => sum + bucket.count, 0);

  it("is agreed, no longer open, and leaves the open quotes and their aging", async () => {
    const quotes = (await call("GET", "/api/v1/documents?documentType=quote&pageSize=100")).body
      .rows as QuoteRow[];
    const open = quotes.find((row) => row.documentStatus === 2 && row.documentStatusAccount === 4);
    assert(open, "an open issued quote in the demo data");
    const before = await dashboard();

    const converted = await call("POST", `/api/v1/documents/${open.id}/duplicate`, {
      documentType: "quote",
      createType: "invoice",
    });
    expect(converted.status).toBe(201);
    expect(await quoteRow(open.id)).toMatchObject({
      documentStatus: 2,
      documentStatusAction: 13,
      documentStatusAccount: null,
    });
    const after = await dashboard();
    expect(after.quotesOpen.count).toBe(before.quotesOpen.count - 1);
    expect(agedQuotes(after)).toBe(agedQuotes(before) - 1);
  });

  it("stays as it was when it is only duplicated", async () => {
    const quotes = (await call("GET", "/api/v1/documents?documentType=quote&pageSize=100")).body
      .rows as QuoteRow[];
    const open = quotes.find((row) => row.documentStatus === 2 && row.documentStatusAccount === 4);
    assert(open, "an open issued quote in the demo data");
    await call("POST", `/api/v1/documents/${open.id}/duplicate`, { documentType: "quote" });
    expect(await quoteRow(open.id)).toMatchObject({ documentStatusAction: null, documentStatusAccount: 4 });
  });
});
