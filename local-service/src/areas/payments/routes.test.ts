import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";

const { call } = signedInServer();

const payment = (fields: Record<string, unknown> = {}) => ({
  amountPayment: 100,
  datePayment: "2026-12-01",
  paymentMethod: "bankTransfer",
  description: null,
  documentId: 1001,
  imageFileName: null,
  matchOverrideReason: null,
  sendEmail: false,
  subject: null,
  cc: null,
  toEmail: null,
  fromEmail: null,
  message: null,
  ...fields,
});

describe("payment registration", () => {
  it("gives the register context of an issued invoice with its open siblings and e-mail", async () => {
    const answer = await call("GET", "/api/v1/invoice-payments/register-context/1001");
    expect(answer.body).toMatchObject({
      documentNumber: "INV-1001",
      accountName: "Acme Retail GmbH",
      amountTotal: 1210,
      paidAmount: 210,
      unpaidAmount: 1000,
      currency: "EUR",
      currencySymbol: "€",
      documents: [
        { value: "1001", label: "INV-1001" },
        { value: "1003", label: "INV-1003" },
      ],
      email: { toEmail: "accounts@acme-retail.example" },
    });
    const purchase = await call("GET", "/api/v1/purchase-payments/register-context/2002");
    expect(purchase.body.email).toBeUndefined();
    expect((await call("GET", "/api/v1/invoice-payments/register-context/2002")).status).toBe(404);
  });

  it("books a payment and lowers what is outstanding", async () => {
    const booked = await call(
      "POST",
      "/api/v1/invoice-payments/register/1001",
      payment({ amountPayment: 400 }),
    );
    expect(booked).toMatchObject({ status: 201, body: { paidAmount: 610, unpaidAmount: 600 } });
    const changed = await call(
      "PUT",
      `/api/v1/invoice-payments/payment/${booked.body.id}`,
      payment({ amountPayment: 500, documentId: null }),
    );
    expect(changed.body).toMatchObject({ paidAmount: 710, unpaidAmount: 500 });
  });

  it.each([
    [{ amountPayment: 0 }, ["amountPayment"]],
    [{ amountPayment: "12" }, ["amountPayment"]],
    [{ datePayment: "1 Dec" }, ["datePayment"]],
    [{ description: "x".repeat(256) }, ["description"]],
  ])("refuses %j with errors by field", async (change, fields) => {
    const answer = await call("POST", "/api/v1/invoice-payments/register/1001", payment(change));
    expect(answer.status).toBe(422);
    expect(Object.keys(answer.body.errors as object)).toEqual(fields);
  });

  it("blocks a purchase the three-way match refuses until an override reason comes", async () => {
    const refused = await call("POST", "/api/v1/purchase-payments/register/2001", payment());
    expect(refused.status).toBe(409);
    expect(refused.body).toMatchObject({
      matchBlocked: true,
      reasons: [expect.stringContaining("goods receipt"), expect.any(String)],
    });
    const overridden = await call(
      "POST",
      "/api/v1/purchase-payments/register/2001",
      payment({ matchOverrideReason: "Goods confirmed delivered" }),
    );
    expect(overridden).toMatchObject({ status: 201, body: { unpaidAmount: 700 } });
  });

  it("applies the customer's on-account credit once", async () => {
    expect((await call("GET", "/api/v1/invoice-payments/available-credit/1003")).body).toEqual({
      availableCredit: 150,
      applicable: 150,
    });
    expect((await call("POST", "/api/v1/invoice-payments/apply-credit/1003", {})).body).toMatchObject({
      applied: 150,
      unpaidAmount: 92,
    });
    expect((await call("GET", "/api/v1/invoice-payments/available-credit/1001")).body).toEqual({
      availableCredit: 0,
      applicable: 0,
    });
    expect((await call("POST", "/api/v1/invoice-payments/apply-credit/1001", {})).status).toBe(422);
  });

  it("stores a proof sent as a form under a safe name and refuses a form without a file", async () => {
    const form = new FormData();
    form.append("file", new Blob(["%PDF-1.4"], { type: "application/pdf" }), "../bank slip (1).pdf");
    const stored = await call("POST", "/api/v1/invoice-payments/register/1001/proof", form);
    expect(stored.status).toBe(201);
    expect(stored.body.imageFileName).toMatch(/^payment-proof-1001-\d+-bank_slip_1_.pdf$/);
    const empty = new FormData();
    empty.append("note", "no file");
    expect((await call("POST", "/api/v1/invoice-payments/register/1001/proof", empty)).status).toBe(422);
  });
});
