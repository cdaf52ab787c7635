import { describe, expect, it } from "vitest";
import { useTestServer } from "../../testing/testServer.js";

const service = useTestServer();

type Answer = { status: number; body: Record<string, unknown> };

async function send(
  path: string,
  options: { body?: unknown; headers?: Record<string, string>; method?: string } = {},
): Promise<Answer> {
  const response = await fetch(`${service.base}${path}`, {
    method: options.method ?? (options.body === undefined ? "GET" : "POST"),
    headers: { "Content-Type": "application/json", ...options.headers },
    body: options.body === undefined ? undefined : JSON.stringify(options.body),
  });
  const text = await response.text();
  return { status: response.status, body: text === "" ? {} : (JSON.parse(text) as Record<string, unknown>) };
}

/** A paired device with a signed-in cashier and an open shift of register R1. */
async function till() {
  const { body: issued } = await send("/__test/pos/pairing-code", { body: {} });
  const paired = await send("/api/pos/pair", { body: { code: issued.code } });
  const device = { "X-POS-Device": paired.body.secret as string };
  const signIn = await send("/api/pos/sign-in", { body: { cashierId: 1, pin: "1234" }, headers: device });
  const headers = { ...device, "X-POS-Session": signIn.body.token as string };
  const shift = await send("/api/pos/shifts/open", { body: { openingFloat: 100 }, headers });
  return { device, headers, shiftId: shift.body.id as number, secret: paired.body.secret as string };
}

function order(shiftId: number, sequence: number, overrides: Record<string, unknown> = {}) {
  return {
    clientUuid: `uuid-${sequence}-${Math.random()}`,
    shiftId,
    number: `R1-1-${String(sequence).padStart(6, "0")}`,
    cashierId: 1,
    soldOn: new Date().toISOString(),
    subTotal: 8.41,
    taxAmount: 0.59,
    total: 9,
    lines: [
      {
        productId: 1,
        name: "Sourdough loaf",
        quantity: 2,
        unitPrice: 4.5,
        taxPercentage: 7,
        netAmount: 8.41,
        taxAmount: 0.59,
        grossAmount: 9,
      },
    ],
    payments: [{ method: "cash", amount: 9, tendered: 10, changeGiven: 1 }],
    cashRounding: 0,
    ...overrides,
  };
}

describe("till pairing and credentials", () => {
  it("pairs once with a code, then bootstraps under the device secret", async () => {
    const { body: issued } = await send("/__test/pos/pairing-code", { body: {} });
    const paired = await send("/api/pos/pair", { body: { code: issued.code } });
    expect(paired.body).toMatchObject({ registerCode: "R1", device: { label: "Till 1" } });
    expect((await send("/api/pos/pair", { body: { code: issued.code } })).status).toBe(404);

    const boot = await send("/api/pos/bootstrap", {
      headers: { "X-POS-Device": paired.body.secret as string },
    });
    expect(boot.body).toMatchObject({ deviceNumber: 1, lastSequence: 0, openShift: null, currency: "EUR" });
    const catalog = await send("/api/pos/catalog", {
      headers: { "X-POS-Device": paired.body.secret as string },
    });
    expect((catalog.body.products as unknown[]).length).toBe(40);
  });

  it.each([
    ["no device", async () => ({}), "device"],
    [
      "a revoked device",
      async () => {
        const { device, secret } = await till();
        await send("/__test/pos/revoke", { body: { secret } });
        return device;
      },
      "device",
    ],
    [
      "the module switched off",
      async () => {
        const { device } = await till();
        await send("/__test/pos/module", { body: { enabled: false } });
        return device;
      },
      "module",
    ],
  ])("refuses %s with 401 and its code", async (_case, headers, code) => {
    const answer = await send("/api/pos/bootstrap", { headers: await headers() });
    expect(answer.status).toBe(401);
    expect(answer.body.code).toBe(code);
  });

  it("refuses a session-bound call without a session with the session code, and a wrong PIN with 403", async () => {
    const { device, shiftId } = await till();
    const report = await send(`/api/pos/shifts/${shiftId}/report`, { headers: device });
    expect([report.status, report.body.code]).toEqual([401, "session"]);
    const wrong = await send("/api/pos/sign-in", { body: { cashierId: 1, pin: "0000" }, headers: device });
    expect([wrong.status, wrong.body.error]).toEqual([403, "Wrong PIN."]);
  });
});

describe("order sync", () => {
  it("stores each order once by its client id and says why it refuses the others", async () => {
    const { device, shiftId } = await till();
    const first = order(shiftId, 1);
    const sent = [
      first,
      order(shiftId, 1),
      order(999, 2),
      order(shiftId, 3, { lines: [] }),
      { nothing: true },
    ];
    const answer = await send("/api/pos/orders/sync", { body: { orders: sent }, headers: device });
    expect(
      (answer.body.results as Array<{ status: string; reason: string | null }>).map((r) => [
        r.status,
        r.reason,
      ]),
    ).toEqual([
      ["accepted", null],
      ["rejected", "Another order already has the number R1-1-000001."],
      ["rejected", "The order's shift is not a shift of this register."],
      ["rejected", "The order has no lines."],
      ["rejected", "The order has no client id."],
    ]);
    const again = await send("/api/pos/orders/sync", { body: { orders: [first] }, headers: device });
    expect(again.body.results).toEqual([{ clientUuid: first.clientUuid, status: "duplicate", reason: null }]);
    expect(((await send("/__test/pos/orders")).body.orders as unknown[]).length).toBe(1);
    expect((await send("/api/pos/bootstrap", { headers: device })).body.lastSequence).toBe(1);
  });

  it("keeps an order whose answer was lost, and answers only part of a batch under a partial fault", async () => {
    const { device, shiftId } = await till();
    await send("/__test/pos/fault", { body: { kind: "lost", path: "/api/pos/orders/sync" } });
    const lost = order(shiftId, 1);
    await expect(
      send("/api/pos/orders/sync", { body: { orders: [lost] }, headers: device }),
    ).rejects.toThrow();
    await send("/__test/pos/fault", { body: { kind: "partial", keep: 1 } });
    const answer = await send("/api/pos/orders/sync", {
      body: { orders: [lost, order(shiftId, 2)] },
      headers: device,
    });
    expect(answer.body.results).toEqual([{ clientUuid: lost.clientUuid, status: "duplicate", reason: null }]);
  });

  it("holds the answer of one device's sync only, until released, and releases by device", async () => {
    const held = await till();
    const other = await till();
    await send("/__test/pos/fault", {
      body: { kind: "hold", path: "/api/pos/orders/sync", device: held.secret },
    });
    const other1 = order(other.shiftId, 1, { number: "R1-2-000001" });
    const answerOfOther = await send("/api/pos/orders/sync", {
      body: { orders: [other1] },
      headers: other.device,
    });
    expect(answerOfOther.body.results).toEqual([
      { clientUuid: other1.clientUuid, status: "accepted", reason: null },
    ]);

    await send("/__test/pos/fault", { body: { kind: "hold", path: "/api/pos/orders/sync" } });
    const other2 = order(other.shiftId, 2, { number: "R1-2-000002" });
    const heldOfOther = send("/api/pos/orders/sync", { body: { orders: [other2] }, headers: other.device });
    const first = order(held.shiftId, 1);
    let answered = false;
    const answer = send("/api/pos/orders/sync", { body: { orders: [first] }, headers: held.device }).then(
      (sent) => {
        answered = true;
        return sent;
      },
    );
    // Stored at once, answered only on release.
    await expect
      .poll(async () => ((await send("/__test/pos/orders")).body.orders as unknown[]).length)
      .toBe(3);
    expect(answered).toBe(false);
    // Released by device: the other device's held answer waits on.
    expect((await send("/__test/pos/release", { body: { device: held.secret } })).body).toEqual({
      released: 1,
    });
    expect((await answer).body.results).toEqual([
      { clientUuid: first.clientUuid, status: "accepted", reason: null },
    ]);
    expect((await send("/__test/pos/release", { body: {} })).body).toEqual({ released: 1 });
    expect((await heldOfOther).body.results).toEqual([
      { clientUuid: other2.clientUuid, status: "accepted", reason: null },
    ]);
  });

  it("stalls a device's sync before it stores anything, until released", async () => {
    const stalled = await till();
    await send("/__test/pos/fault", {
      body: { kind: "stall", path: "/api/pos/orders/sync", device: stalled.secret },
    });
    const stored = async () => ((await send("/__test/pos/orders")).body.orders as unknown[]).length;
    const before = await stored();
    const first = order(stalled.shiftId, 1);
    const answer = send("/api/pos/orders/sync", { body: { orders: [first] }, headers: stalled.device });
    const held = async (device: string) =>
      (await send(`/__test/pos/held?device=${encodeURIComponent(device)}`)).body.held;
    await expect.poll(() => held(stalled.secret)).toBe(1);
    expect(await held("another device")).toBe(0);
    expect(await stored()).toBe(before);

    expect((await send("/__test/pos/release", { body: { device: stalled.secret } })).body).toEqual({
      released: 1,
    });
    expect((await answer).body.results).toEqual([
      { clientUuid: first.clientUuid, status: "accepted", reason: null },
    ]);
    expect(await stored()).toBe(before + 1);
    expect(await held(stalled.secret)).toBe(0);
  });

  it("answers 500 without storing under a 500 fault", async () => {
    const { device, shiftId } = await till();
    await send("/__test/pos/fault", { body: { kind: "500" } });
    const answer = await send("/api/pos/orders/sync", {
      body: { orders: [order(shiftId, 1)] },
      headers: device,
    });
    expect(answer.status).toBe(500);
    expect(((await send("/__test/pos/orders")).body.orders as unknown[]).length).toBe(0);
  });

  it("looks a sale up with what is still returnable", async () => {
    const { device, headers, shiftId } = await till();
    await send("/api/pos/orders/sync", { body: { orders: [order(shiftId, 1)] }, headers: device });
    const found = await send("/api/pos/orders/lookup?number=%20r1-1-000001%20", { headers });
    const lineId = ((found.body.order as { lines: Array<{ id: number }> }).lines[0] as { id: number }).id;
    const refund = order(shiftId, 2, {
      total: -4.5,
      lines: [{ quantity: -1, returnOfLineId: lineId, taxPercentage: 7 }],
    });
    await send("/api/pos/orders/sync", { body: { orders: [refund] }, headers: device });
    const after = await send("/api/pos/orders/lookup?number=R1-1-000001", { headers });
    expect(after.body.returnable).toEqual({ [lineId]: 1 });
  });
});

describe("shifts", () => {
  it("asks for a manager above the movement limit, records with the approval, and closes with the count", async () => {
    const { headers, shiftId, device } = await till();
    const path = `/api/pos/shifts/${shiftId}/cash-movements`;
    const movement = { kind: "in", amount: 250, reason: "Change from the bank" };
    const refused = await send(path, { body: movement, headers });
    expect(refused.status).toBe(409);
    expect(refused.body).toMatchObject({ code: "approval", action: "cash-movement", subject: "250.00" });

    const cashier = await send("/api/pos/approve", {
      body: { cashierId: 1, pin: "1234", action: "cash-movement", subject: "250.00" },
      headers,
    });
    expect(cashier.status).toBe(403);
    const manager = await send("/api/pos/approve", {
      body: { cashierId: 2, pin: "9999", action: "cash-movement", subject: "250.00" },
      headers,
    });
    const recorded = await send(path, { body: { ...movement, approval: manager.body.token }, headers });
    expect((recorded.body.report as { cash: { expected: number; movements: unknown[] } }).cash).toMatchObject(
      {
        expected: 350,
        movements: [{ kind: "in", amount: 250, approvedBy: "Max Manager" }],
      },
    );
    expect((await send(path, { body: { ...movement, approval: manager.body.token }, headers })).status).toBe(
      409,
    );

    await send("/api/pos/orders/sync", { body: { orders: [order(shiftId, 1)] }, headers: device });
    const closed = await send(`/api/pos/shifts/${shiftId}/close`, {
      body: { countedCash: 357, unsyncedOrders: 2, closingNote: "" },
      headers,
    });
    expect(closed.status).toBe(200);
    expect(closed.body.report).toMatchObject({
      shift: { status: "closed" },
      orderCount: 1,
      gross: 9,
      byPaymentMethod: { cash: 9 },
      cash: { expected: 359, counted: 357, difference: -2, closingNote: null },
      issues: ["2 receipt(s) had not reached the server when the register closed."],
    });
    expect((await send("/api/pos/bootstrap", { headers: device })).body.openShift).toBeNull();
  });

  it("asks for a manager when the difference at close is above the limit", async () => {
    const { headers, shiftId } = await till();
    const answer = await send(`/api/pos/shifts/${shiftId}/close`, { body: { countedCash: 94.99 }, headers });
    expect(answer.body).toMatchObject({ code: "approval", action: "cash-difference", subject: "-5.01" });
    const fine = await send(`/api/pos/shifts/${shiftId}/close`, { body: { countedCash: 95 }, headers });
    expect(fine.status).toBe(200);
  });
});
