import ExcelJS from "exceljs";
import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";
import { demoUser } from "../users/store.js";

const { call, url } = signedInServer();

type Row = { id: number; documentNumber: string | null; documentStatus: number };

const numbers = async (query: string) =>
  ((await call("GET", `/api/v1/documents?${query}`)).body.rows as Row[]).map((row) => row.documentNumber);

async function download(path: string): Promise<Response> {
  const token = (
    (await (
      await fetch(url("/api/security/authentication_token"), {
        method: "POST",
        headers: { "Content-Type": "application/json" },
        body: JSON.stringify({ email: demoUser.email, password: demoUser.password }),
      })
    ).json()) as { token?: string }
  ).token;
  return fetch(url(path), { headers: { Authorization: `Bearer ${token ?? ""}` } });
}

describe("the document list", () => {
  it.each([
    ["paid", ["INV-1002", "INV-0305", "INV-0304", "INV-0301"]],
    ["paidTooLess", ["INV-1001", "INV-0303"]],
    ["expired", ["INV-0306", "INV-0302"]],
    ["recurring", ["INV-0309", "INV-0307"]],
    ["task", ["INV-0305"]],
    ["concept", [null, null, null, null]],
  ])("quick filter %s keeps its invoices", async (quickFilter, expected) => {
    expect(
      await numbers(`documentType=invoice&sort=documentNumber&direction=desc&quickFilter=${quickFilter}`),
    ).toEqual(expected);
  });

  it.each([
    ["active", ["INV-0402", "INV-0401", null]],
    ["paused", ["INV-0403"]],
    ["expired", ["INV-0404"]],
    ["dueThisWeek", ["INV-0402", null]],
  ])("recurring chip %s keeps its schedules", async (status, expected) => {
    expect(await numbers(`documentType=recurringInvoice&direction=desc&recurringStatus=${status}`)).toEqual(
      expected,
    );
  });

  it("searches the chosen fields, filters columns and refuses an unknown type", async () => {
    expect(await numbers("documentType=invoice&search=dubois&searchField=billingContactLastName")).toEqual([
      "INV-0310",
    ]);
    expect(await numbers("documentType=invoice&search=dubois&searchField=accountName")).toEqual([]);
    const filters = encodeURIComponent(JSON.stringify([{ f: "amountTotal", op: "gt", v: "2000" }]));
    expect(await numbers(`documentType=invoice&filters=${filters}`)).toEqual(["INV-1004", "INV-0310"]);
    expect((await call("GET", "/api/v1/documents?documentType=nope")).status).toBe(422);
  });

  it("totals every matching document, not one page", async () => {
    const answer = await call(
      "GET",
      "/api/v1/documents/totals?documentType=invoice&search=&quickFilter=paid",
    );
    expect(answer.body.totals).toEqual({
      count: 4,
      amountSubtotal: 1630,
      amountTax: 237.3,
      amountTotal: 1867.3,
      amountPendingPayment: 0,
    });
    const all = await call("GET", "/api/v1/documents/totals?documentType=invoice&pageSize=1");
    expect((all.body.totals as { count: number }).count).toBe(18);
  });

  it("exports the filtered list as CSV and the selection as Excel, named in the header", async () => {
    const csv = await download("/api/v1/documents/export?documentType=invoice&search=&quickFilter=expired");
    expect(csv.headers.get("content-disposition")).toBe('attachment; filename="invoice-export.csv"');
    const lines = (await csv.text()).trim().split("\r\n");
    expect(lines.map((line) => line.split(",")[0])).toEqual(["Number", "INV-0302", "INV-0306"]);

    const xlsx = await download("/api/v1/documents/export?documentType=invoice&format=xlsx&ids=3003,1002");
    expect(xlsx.headers.get("content-disposition")).toBe('attachment; filename="invoice-selection.xlsx"');
    const book = new ExcelJS.Workbook();
    await book.xlsx.load(await xlsx.arrayBuffer());
    const column = book.worksheets[0]?.getColumn(1).values.slice(1);
    expect(column).toEqual(["Number", "INV-0303", "INV-1002"]);
  });
});

describe("bulk actions", () => {
  it("finalizes drafts, skips finals and fails what it cannot find or has no account", async () => {
    const created = await call("POST", "/api/v1/documents", { documentType: "invoice" });
    const answer = await call("POST", "/api/v1/documents/bulk-finalize", {
      documentType: "invoice",
      ids: ["1101", 1001, 777, created.body.id],
    });
    expect(answer.body.results).toEqual([
      { id: "1101", outcome: "finalized", documentNumber: "INV-1005", reason: "", warning: null },
      { id: "1001", outcome: "skipped", documentNumber: "INV-1001", reason: "Already final.", warning: null },
      {
        id: "777",
        outcome: "failed",
        documentNumber: null,
        reason: "We couldn’t find this document.",
        warning: null,
      },
      {
        id: String(created.body.id),
        outcome: "failed",
        documentNumber: null,
        reason: "A customer or supplier is required.",
        warning: null,
      },
    ]);
    const eleven = Array.from({ length: 11 }, (_unused, index) => index + 1);
    expect(
      (await call("POST", "/api/v1/documents/bulk-finalize", { documentType: "invoice", ids: eleven }))
        .status,
    ).toBe(422);
  });

  it("sets and clears the workflow status of the type's documents only", async () => {
    const set = await call("POST", "/api/v1/documents/workflow-status/bulk", {
      documentType: "invoice",
      ids: [3002, 3003, 2001],
      workflowStatus: "approved",
    });
    expect(set.body).toEqual({ updated: 2 });
    expect(await numbers("documentType=invoice&search=approved&searchField=workflowStatus")).toEqual([
      "INV-0304",
      "INV-0303",
      "INV-0302",
    ]);
    await call("POST", "/api/v1/documents/workflow-status/bulk", {
      documentType: "invoice",
      ids: [3002],
      workflowStatus: null,
    });
    expect(await numbers("documentType=invoice&search=approved&searchField=workflowStatus")).toEqual([
      "INV-0304",
      "INV-0303",
    ]);
  });

  it("deletes drafts and answers how many went, keeping final invoices", async () => {
    const answer = await call("POST", "/api/v1/documents/bulk-delete", {
      documentType: "invoice",
      ids: [3011, 3012, 1001],
    });
    expect(answer.body).toEqual({ deleted: 2 });
    expect(await numbers("documentType=invoice&quickFilter=concept")).toEqual([null, null]);
    const quotes = await call("POST", "/api/v1/documents/bulk-delete", {
      documentType: "quote",
      ids: [3101],
    });
    expect(quotes.body).toEqual({ deleted: 1 });
  });
});

describe("long lists for the benchmarks", () => {
  it("adds issued documents of a type that a page of 1,000 lists, and refuses an unknown type", async () => {
    const added = await call("POST", "/__test/documents/bulk", { documentType: "invoice", count: 1000 });
    expect(added.status).toBe(200);
    const total = added.body.total as number;
    const page = await call("GET", "/api/v1/documents?documentType=invoice&pageSize=1000&page=1");
    expect((page.body.rows as Row[]).length).toBe(1000);
    expect(page.body.pagination).toMatchObject({ pageSize: 1000, total });
    expect(
      (await call("POST", "/__test/documents/bulk", { documentType: "nonsense", count: 1 })).status,
    ).toBe(400);
  });
});
