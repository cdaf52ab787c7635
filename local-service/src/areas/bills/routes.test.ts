import { readFileSync } from "node:fs";
import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";
import { inboxSeed } from "./inboxSeed.js";
import { advanceReading } from "./inboxStore.js";

const { call, fetchFile } = signedInServer();

type Row = Record<string, unknown>;

const fixture = (name: string) =>
  new Blob([readFileSync(new URL(`../../../fixtures/bills/${name}`, import.meta.url))], { type: "text/csv" });

function billsForm(name: string, fields: Record<string, string> = {}): FormData {
  const form = new FormData();
  form.append("file", fixture(name), name);
  for (const [key, value] of Object.entries(fields)) form.append(key, value);
  return form;
}

const emailOf = (body: Row, id: number) => (body.emails as Row[]).find((email) => email.id === id);

describe("bills inbox", () => {
  it("lists the e-mails with their attachments and the suppliers to choose from", async () => {
    const inbox = await call("GET", "/api/v1/purchases/bill-inbox");
    expect(inbox.status).toBe(200);
    expect(inbox.body).toMatchObject({ enabled: true, address: expect.stringContaining("@") });
    expect((inbox.body.emails as Row[]).map((email) => email.status)).toEqual([
      "received",
      "held",
      "failed",
      "processed",
    ]);
    expect(emailOf(inbox.body, 1)?.attachments).toEqual([
      expect.objectContaining({ index: 0, name: "CC-6610.xml", outcome: "duplicate", downloadable: true }),
      expect.objectContaining({ index: 1, name: "scan.jpg", outcome: "unreadable" }),
    ]);
    expect(inbox.body.suppliers).toContainEqual({ id: 3, name: "Northwind Supplies Ltd" });
  });

  it("reads an arrived e-mail into a draft purchase once its time has come", () => {
    const book = { emails: inboxSeed(), readAt: 1_000 };
    advanceReading(book, 999);
    expect(book.emails[0]?.status).toBe("received");
    advanceReading(book, 1_000);
    expect(book.emails[0]).toMatchObject({ status: "processed" });
    expect(book.emails[0]?.attachments[0]).toMatchObject({
      outcome: "imported",
      purchaseId: expect.any(Number),
    });
    expect(book.emails[1]?.status).toBe("held");
  });

  it("imports a held e-mail without a supplier: the draft keeps the invoice's own supplier", async () => {
    const accepted = await call("POST", "/api/v1/purchases/bill-inbox/3/accept", {
      supplierId: null,
      rememberSender: false,
    });
    expect(accepted.status).toBe(200);
    expect(accepted.body).toMatchObject({ status: "processed", supplierName: null });
    const [invoice, logo] = accepted.body.attachments as Row[];
    expect(invoice).toMatchObject({ outcome: "imported", purchaseId: expect.any(Number) });
    expect(logo).toMatchObject({ outcome: "skipped", purchaseId: null });
    const again = await call("POST", "/api/v1/purchases/bill-inbox/3/accept", {
      supplierId: null,
      rememberSender: false,
    });
    expect(again).toMatchObject({
      status: 409,
      body: { message: "Only an e-mail held for review can be imported." },
    });
  });

  it.each([
    [{ supplierId: 3, rememberSender: true }, 200, "Northwind Supplies Ltd"],
    [{ supplierId: null, rememberSender: true }, 422, "Choose the supplier to remember this sender for."],
    [{ supplierId: 1, rememberSender: false }, 422, "This supplier no longer exists."],
    [{ supplierId: "3", rememberSender: false }, 422, "Choose a supplier, or none."],
    [{ supplierId: 3 }, 422, "Say whether to remember the sender."],
  ])("accepting with %j answers %i", async (body, status, text) => {
    const answer = await call("POST", "/api/v1/purchases/bill-inbox/3/accept", body);
    expect(answer.status).toBe(status);
    expect(status === 200 ? answer.body.supplierName : answer.body.message).toBe(text);
  });

  it("discards a held e-mail and its attachments, and refuses the others", async () => {
    const discarded = await call("POST", "/api/v1/purchases/bill-inbox/3/discard");
    expect(discarded.body).toMatchObject({ status: "discarded" });
    expect((await fetchFile("/api/v1/purchases/bill-inbox/3/attachments/0")).status).toBe(404);
    expect((await call("POST", "/api/v1/purchases/bill-inbox/2/discard")).status).toBe(409);
    expect((await call("POST", "/api/v1/purchases/bill-inbox/99/discard")).status).toBe(404);
  });

  it("downloads an attachment under its name, but not one that was never fetched", async () => {
    const file = await fetchFile("/api/v1/purchases/bill-inbox/1/attachments/0");
    expect(file.status).toBe(200);
    expect(file.headers.get("content-disposition")).toBe('attachment; filename="CC-6610.xml"');
    expect(await file.text()).toContain("<cbc:ID>CC-6610</cbc:ID>");
    expect((await fetchFile("/api/v1/purchases/bill-inbox/2/attachments/0")).status).toBe(404);
  });
});

describe("bill import", () => {
  it("inspects a Xero export and proposes the matching of its columns", async () => {
    const inspected = await call(
      "POST",
      "/api/v1/purchases/import-bills/inspect",
      billsForm("xero-bills.csv"),
    );
    expect(inspected.status).toBe(200);
    expect((inspected.body.headers as string[]).slice(0, 3)).toEqual([
      "*ContactName",
      "EmailAddress",
      "*InvoiceNumber",
    ]);
    expect(inspected.body.samples as string[][]).toHaveLength(5);
    expect(inspected.body.suggested).toEqual([
      "supplier",
      null,
      "billNumber",
      "date",
      "dueDate",
      "total",
      "amountDue",
      "description",
      "quantity",
      "unitAmount",
      "taxAmount",
      "currency",
    ]);
  });

  it("previews a QuickBooks export with a guessed date order, new suppliers and its problem row", async () => {
    const inspected = await call(
      "POST",
      "/api/v1/purchases/import-bills/inspect",
      billsForm("quickbooks-bills.csv"),
    );
    const preview = await call(
      "POST",
      "/api/v1/purchases/import-bills/preview",
      billsForm("quickbooks-bills.csv", {
        mapping: JSON.stringify(inspected.body.suggested),
        dateOrder: "auto",
      }),
    );
    expect(preview.status).toBe(200);
    expect(preview.body).toMatchObject({
      mode: "history",
      billCount: 3,
      counts: { new: 3 },
      amountToImport: "483.00",
      currency: "EUR",
      dateOrder: "mdy",
      dateOrderGuessed: true,
      newSuppliers: ["Blue Ridge Office Supply", "Cedar Lane Cleaning"],
      problems: ["Row 5: no bill number."],
      listed: 3,
    });
    expect((preview.body.bills as Row[])[0]).toMatchObject({ billNumber: "QB-1001", date: "2026-03-04" });
  });

  it("imports the new bills of a Xero export once; the second time nothing is new", async () => {
    const inspected = await call(
      "POST",
      "/api/v1/purchases/import-bills/inspect",
      billsForm("xero-bills.csv"),
    );
    const form = () =>
      billsForm("xero-bills.csv", { mapping: JSON.stringify(inspected.body.suggested), mode: "history" });
    const imported = await call("POST", "/api/v1/purchases/import-bills", form());
    expect(imported).toMatchObject({ status: 200, body: { created: 2, suppliersCreated: 1, skipped: 2 } });
    const preview = await call("POST", "/api/v1/purchases/import-bills/preview", form());
    expect(preview.body).toMatchObject({
      counts: { new: 0, duplicate: 2, credit: 1, currency: 1 },
      newSuppliers: [],
      dateOrderGuessed: false,
    });
    const again = await call("POST", "/api/v1/purchases/import-bills", form());
    expect(again).toMatchObject({
      status: 422,
      body: { message: "No bill of this file would be imported." },
    });
  });

  it("in open mode finalizes only the bills still owed", async () => {
    const inspected = await call(
      "POST",
      "/api/v1/purchases/import-bills/inspect",
      billsForm("xero-bills.csv"),
    );
    const form = billsForm("xero-bills.csv", {
      mapping: JSON.stringify(inspected.body.suggested),
      mode: "open",
    });
    const imported = await call("POST", "/api/v1/purchases/import-bills", form);
    expect(imported.body).toEqual({ created: 1, suppliersCreated: 0, skipped: 3 });
  });

  it.each([
    [{ mapping: "not json" }, "The column matching is not a list of fields."],
    [{ mapping: '["supplier","colour"]' }, '"colour" is not a field of a bill.'],
    [{ mapping: '["supplier","supplier"]' }, "Each field can take one column only."],
    [{ mapping: '["supplier",null,"billNumber"]' }, "Match a column to Bill date."],
    [
      { mapping: '["supplier",null,"billNumber","date"]' },
      "Match a column to Total, Line amount or Unit price.",
    ],
    [{ mapping: "[]", mode: "later" }, "Choose what the bills should become."],
  ])("refuses %j", async (fields, message) => {
    const answer = await call(
      "POST",
      "/api/v1/purchases/import-bills/preview",
      billsForm("xero-bills.csv", fields),
    );
    expect(answer).toMatchObject({ status: 422, body: { message } });
  });

  it("refuses a file it cannot read", async () => {
    const form = new FormData();
    form.append("file", new Blob([Buffer.from([0x50, 0x4b, 0x03, 0x04, 0x00])]), "bills.xlsx");
    const answer = await call("POST", "/api/v1/purchases/import-bills/inspect", form);
    expect(answer).toMatchObject({ status: 422, body: { message: "Could not read the file" } });
  });
});
