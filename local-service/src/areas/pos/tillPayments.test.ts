import { describe, expect, it } from "vitest";
import { useTestServer } from "../../testing/testServer.js";

const service = useTestServer();

async function send(
  path: string,
  options: { body?: unknown; headers?: Record<string, string>; method?: string } = {},
) {
  const response = await fetch(`${service.base}${path}`, {
    method: options.method ?? (options.body === undefined ? "GET" : "POST"),
    headers: { "Content-Type": "application/json", ...options.headers },
    body: options.body === undefined ? undefined : JSON.stringify(options.body),
  });
  const text = await response.text();
  const body = text.startsWith("{") ? (JSON.parse(text) as Record<string, unknown>) : { text };
  return { status: response.status, body, type: response.headers.get("content-type") };
}

async function till(withTerminal = true) {
  if (withTerminal)
    await send("/__test/pos/register-settings", {
      body: { settings: { cardTerminal: { extensionId: "x", terminalId: "t1", label: "Counter terminal" } } },
    });
  const { body: issued } = await send("/__test/pos/pairing-code", { body: {} });
  const paired = await send("/api/pos/pair", { body: { code: issued.code } });
  const device = { "X-POS-Device": paired.body.secret as string };
  const signIn = await send("/api/pos/sign-in", { body: { cashierId: 1, pin: "1234" }, headers: device });
  const headers = { ...device, "X-POS-Session": signIn.body.token as string };
  const shift = await send("/api/pos/shifts/open", { body: { openingFloat: 100 }, headers });
  return { headers, shiftId: shift.body.id as number };
}

describe("card payments", () => {
  it("stays pending for the polls asked for, then succeeds with the card", async () => {
    const { headers } = await till();
    await send("/__test/pos/card-terminal", { body: { succeedAfter: 2 } });
    const started = await send("/api/pos/card-payments", {
      body: { clientPaymentId: "c-1", amount: 10 },
      headers,
    });
    expect(started.body).toMatchObject({ status: "pending", amount: 10 });
    const id = started.body.id as string;
    expect((await send(`/api/pos/card-payments/${id}`, { headers })).body.status).toBe("pending");
    expect((await send(`/api/pos/card-payments/${id}`, { headers })).body).toMatchObject({
      status: "succeeded",
      cardBrand: "visa",
      cardLast4: "4242",
    });
  });

  it("answers a repeated start with the same client payment id with the same payment", async () => {
    const { headers } = await till();
    const first = await send("/api/pos/card-payments", {
      body: { clientPaymentId: "c-2", amount: 5 },
      headers,
    });
    const again = await send("/api/pos/card-payments", {
      body: { clientPaymentId: "c-2", amount: 5 },
      headers,
    });
    expect(again.body.id).toBe(first.body.id);
  });

  it.each([
    [{ fail: "Card declined." }, { status: "failed", message: "Card declined." }],
    [{ cancel: true }, { status: "cancelled" }],
    [{ takeAmount: 9.99 }, { status: "succeeded", amount: 9.99 }],
  ])("the terminal scripted %j answers %j", async (script, expected) => {
    const { headers } = await till();
    await send("/__test/pos/card-terminal", { body: { succeedAfter: 1, ...script } });
    const started = await send("/api/pos/card-payments", {
      body: { clientPaymentId: "c-3", amount: 10 },
      headers,
    });
    expect(
      (await send(`/api/pos/card-payments/${started.body.id as string}`, { headers })).body,
    ).toMatchObject(expected);
  });

  it("cancels a pending payment, and refuses a register without a terminal", async () => {
    const { headers } = await till();
    await send("/__test/pos/card-terminal", { body: { succeedAfter: 5 } });
    const started = await send("/api/pos/card-payments", {
      body: { clientPaymentId: "c-4", amount: 3 },
      headers,
    });
    const cancelled = await send(`/api/pos/card-payments/${started.body.id as string}/cancel`, {
      body: {},
      headers,
    });
    expect(cancelled.body.status).toBe("cancelled");
    await send("/__test/pos/register-settings", { body: { settings: { cardTerminal: null } } });
    const refused = await send("/api/pos/card-payments", {
      body: { clientPaymentId: "c-5", amount: 3 },
      headers,
    });
    expect(refused.status).toBe(409);
  });
});

describe("receipt invoices and customers", () => {
  it("lists recent customers for an empty query, newest first", async () => {
    const { headers } = await till(false);
    const recent = await send("/api/pos/customers?q=", { headers });
    const customers = recent.body.customers as Array<{ id: number }>;
    expect(customers.length).toBeGreaterThan(0);
    expect(customers.length).toBeLessThanOrEqual(5);
    expect(customers[0]?.id).toBeGreaterThan(customers[customers.length - 1]?.id ?? 0);
  });

  it("is not found until synced, makes the invoice once and is closed after the shift", async () => {
    const { headers, shiftId } = await till(false);
    const token = "a".repeat(32);
    expect((await send(`/api/v1/receipt-invoice/${token}`)).status).toBe(404);
    await send("/api/pos/orders/sync", {
      headers,
      body: {
        orders: [
          {
            clientUuid: "u-1",
            shiftId,
            number: "R1-1-000001",
            cashierId: 1,
            soldOn: new Date().toISOString(),
            subTotal: 3.93,
            taxAmount: 0.27,
            total: 4.2,
            lines: [
              {
                productId: 1,
                name: "Sourdough loaf",
                quantity: 1,
                unitPrice: 4.2,
                taxPercentage: 7,
                netAmount: 3.93,
                taxAmount: 0.27,
                grossAmount: 4.2,
              },
            ],
            payments: [{ method: "cash", amount: 4.2, tendered: 5, changeGiven: 0.8 }],
            cashRounding: 0,
            invoiceToken: token,
          },
        ],
      },
    });
    expect((await send(`/api/v1/receipt-invoice/${token}`)).body).toMatchObject({
      state: "available",
      receipt: { number: "R1-1-000001", total: 4.2 },
    });
    const robot = await send(`/api/v1/receipt-invoice/${token}`, {
      body: { name: "Bot", website: "http://spam.example" },
    });
    expect(robot.status).toBe(422);
    const made = await send(`/api/v1/receipt-invoice/${token}`, {
      body: { name: "Muster GmbH", website: "" },
    });
    expect(made.body).toMatchObject({ state: "invoiced", invoice: { number: "INV-POS-0001" } });
    const pdf = await send((made.body.invoice as { pdfUrl: string }).pdfUrl);
    expect(pdf.type).toBe("application/pdf");
    expect(String(pdf.body.text).startsWith("%PDF-1.4")).toBe(true);
    const report = await send(`/api/pos/shifts/${shiftId}/report`, { headers });
    const expected = (report.body as { cash: { expected: number } }).cash.expected;
    await send(`/api/pos/shifts/${shiftId}/close`, {
      headers,
      body: { countedCash: expected, unsyncedOrders: 0 },
    });
    expect((await send(`/api/v1/receipt-invoice/${token}`)).body.state).toBe("invoiced");
  });
});
