import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";
import { documentFormConfig } from "./formConfig.js";

const { call } = signedInServer();

const body = (fields: Record<string, unknown> = {}) => ({
  documentType: "invoice",
  documentNumber: null,
  dateDocument: "2026-12-10",
  currency: "EUR",
  accountId: "1",
  sequenceId: null,
  paymentTermId: "1",
  discount: { type: "percentage", value: 0 },
  adjustment: { label: null, amount: 0 },
  amountSubtotal: 53.97,
  lines: [
    {
      id: null,
      sortOrder: 0,
      lineType: 1,
      description: "Widget",
      quantity: "3",
      priceUnit: "19.99",
      taxCodeId: "21",
      discount: "10",
      discountType: "percentage",
    },
  ],
  ...fields,
});

describe("documents", () => {
  it("creates a draft, stores the editor's body and reads it back with its account and totals", async () => {
    const created = await call("POST", "/api/v1/documents", { documentType: "invoice" });
    expect(created.status).toBe(201);
    const id = created.body.id as string;

    const saved = await call("PUT", `/api/v1/documents/${id}`, body());
    expect(saved).toEqual({ status: 200, body: {} });

    const read = await call("GET", `/api/v1/documents/${id}?documentType=invoice`);
    expect(read.body).toMatchObject({
      id,
      status: 1,
      documentNumber: "",
      paymentTermId: "1",
      account: { id: "1", name: "Acme Retail GmbH", taxNumber: "DE123456789" },
      lines: [{ description: "Widget", amountTotal: "53.97", taxPercentage: 21, sortOrder: 0 }],
      payments: [],
      sourceInvoices: [],
    });
    expect(read.body).not.toHaveProperty("accountId");
  });

  it("warns when the subtotal the editor sent differs from its own sum", async () => {
    const saved = await call("PUT", "/api/v1/documents/1101", body({ amountSubtotal: 50 }));
    expect(saved.body.totalsWarnings).toEqual(["subtotal 53.97 instead of 50.00"]);
  });

  it("numbers a finalized draft from its sequence and then refuses changes", async () => {
    await call("PUT", "/api/v1/documents/1101", body({ sequenceId: "2" }));
    expect(await call("POST", "/api/v1/documents/1101/finalize")).toEqual({
      status: 200,
      body: { id: "1101" },
    });
    const issued = await call("GET", "/api/v1/documents/1101?documentType=invoice");
    expect(issued.body).toMatchObject({ status: 2, documentNumber: "EXP-0001" });

    const changed = await call("PUT", "/api/v1/documents/1101", body());
    expect(changed.status).toBe(409);
    expect((await call("POST", "/api/v1/documents/1101/finalize")).status).toBe(409);

    // The next invoice on the default sequence continues after the seeded ones.
    const next = (await call("POST", "/api/v1/documents", { documentType: "invoice" })).body.id as string;
    await call("PUT", `/api/v1/documents/${next}`, body());
    await call("POST", `/api/v1/documents/${next}/finalize`);
    expect((await call("GET", `/api/v1/documents/${next}`)).body.documentNumber).toBe("INV-1005");
  });

  it("records the creation, each save and the finalize in the document's history, and no refused change", async () => {
    const id = (await call("POST", "/api/v1/documents", { documentType: "invoice" })).body.id as string;
    await call("PUT", `/api/v1/documents/${id}`, body());
    await call("PUT", `/api/v1/documents/${id}`, body({ accountId: "999" }));
    await call("PUT", `/api/v1/documents/${id}`, body());
    await call("POST", `/api/v1/documents/${id}/finalize`);
    await call("PUT", `/api/v1/documents/${id}`, body());

    const history = await call("GET", `/api/v1/documents/${id}/history?documentType=invoice`);
    const events = history.body.events as { action: string }[];
    expect(events.map((event) => event.action)).toEqual(["final", "edit", "edit", "create"]);
    expect(events[0]).toMatchObject({
      remarks: null,
      createdOn: expect.stringMatching(/^\d{4}-\d\d-\d\dT/),
    });
    // Another type's history of the same number stays apart.
    expect((await call("GET", `/api/v1/documents/${id}/history?documentType=quote`)).body.events).toEqual([]);
  });

  it.each([
    ["an unknown type", "POST", "/api/v1/documents", { documentType: "fax" }, 422],
    ["a missing date", "PUT", "/api/v1/documents/1101", body({ dateDocument: "" }), 422],
    ["an unknown account", "PUT", "/api/v1/documents/1101", body({ accountId: "999" }), 422],
    ["an unknown document", "PUT", "/api/v1/documents/4242", body(), 404],
  ])("refuses %s", async (_case, method, path, sent, status) => {
    expect((await call(method, path, sent)).status).toBe(status);
  });

  it("answers an archived document with 410 and where it went", async () => {
    const answer = await call("GET", "/api/v1/documents/900?documentType=invoice");
    expect(answer).toMatchObject({
      status: 410,
      body: { archived: { tier: "warm", id: "900", documentNumber: "INV-0900", documentDate: "2019-03-04" } },
    });
  });

  it("lists a child document's source invoices and an invoice's bank-matched payments", async () => {
    expect((await call("GET", "/api/v1/documents/1201")).body.sourceInvoices).toEqual([
      { invoiceId: "1001", invoiceNumber: "INV-1001", invoiceDate: "2026-11-01" },
    ]);
    expect((await call("GET", "/api/v1/documents/1002")).body.payments).toEqual([
      expect.objectContaining({ amount: 500, bankStatementId: "7", bankStatementLineId: "71" }),
    ]);
  });

  it("starts documents from a bank line, hours and an account", async () => {
    expect((await call("GET", "/api/v1/bank-statement-lines/71/document-prefill")).body).toMatchObject({
      accountId: "1",
      amount: 250,
      bankStatementId: "7",
    });
    const hours = await call(
      "GET",
      "/api/v1/timesheet-invoice/prefill?accountId=1&timesheetIds=301,302,303&grouping=project&details=",
    );
    expect(hours.body).toMatchObject({
      account: { id: "1", name: "Acme Retail GmbH" },
      lines: [
        { description: "Shop", quantity: "8.5", priceUnit: 80, timesheetIds: "301,302" },
        { description: "Intranet", quantity: "3", priceUnit: 60, timesheetIds: "303" },
      ],
    });
    expect(
      (await call("GET", "/api/v1/timesheet-invoice/prefill?accountId=2&timesheetIds=301&grouping=project"))
        .status,
    ).toBe(422);
    expect(
      (await call("GET", "/api/v1/accounts/1/document-settings?documentType=invoice")).body,
    ).toMatchObject({
      account: { id: "1", name: "Acme Retail GmbH", taxNumber: "DE123456789" },
    });
  });

  it("answers an account's address and contacts with its document settings", async () => {
    const settings = (await call("GET", "/api/v1/accounts/1/document-settings?documentType=invoice")).body;
    expect(settings).toMatchObject({
      billingAddress: { street: "Torstraße 1", city: "Berlin", postalCode: "10119", countryCode: "DE" },
      shippingAddress: null,
    });
    const contacts = settings.contacts as { id: string; firstName: string | null; isPrimary: boolean }[];
    expect(contacts.length).toBeGreaterThan(0);
    expect(contacts[0]).toEqual({
      id: expect.any(String),
      firstName: expect.any(String),
      middleName: null,
      lastName: expect.any(String),
      isPrimary: expect.any(Boolean),
    });
  });

  it("answers the field rules' questions", async () => {
    expect(
      (await call("GET", "/api/v1/documents/account-price-list?accountId=1&documentType=invoice")).body,
    ).toMatchObject({ priceListId: "1", priceListName: "Wholesale", discount: 10, discountType: false });
    expect(
      (await call("GET", "/api/v1/documents/account-price-list?accountId=3&documentType=invoice")).body,
    ).toEqual({
      priceListId: null,
    });
    expect((await call("GET", "/api/v1/documents/currency-rate?from=EUR&to=USD")).body).toEqual({
      rate: 1.1,
    });
    expect(
      (await call("GET", "/api/v1/documents/tax-code-legal-text?taxCodeId=eu")).body.legalText,
    ).toContain("reverse charged");
  });
});

describe("form configuration", () => {
  it("offers GST codes and state codes to GST companies only", () => {
    const vat = documentFormConfig("invoice", false);
    const gst = documentFormConfig("invoice", true);
    expect(vat.taxCodes.map((code) => code.percentage)).toEqual([0, 9, 21, 0]);
    expect(vat).not.toHaveProperty("gst");
    expect(gst.taxCodes.map((code) => code.id)).toContain("g18");
    expect(gst.gst?.supplierStateCode).toBe("27");
  });
});
