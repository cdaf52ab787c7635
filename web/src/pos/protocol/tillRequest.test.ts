// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { setPosDevice, setPosSession } from "../till/tillDevice";
import { tillApi } from "./tillApi";
import { approvalRequestOf, TillAuthError, TillHttpError, TillOfflineError } from "./tillErrors";
import { fetchProductImage, pairDevice, tillRequest } from "./tillRequest";

type Sent = { url: string; headers: Record<string, string>; body: unknown; method: string };

function stubFetch(status = 200, body: string | null = "{}") {
  const sent: Sent[] = [];
  const fetchStub = vi.fn(async (url: string, init: RequestInit = {}) => {
    sent.push({
      url,
      method: init.method ?? "GET",
      headers: (init.headers ?? {}) as Record<string, string>,
      body: init.body === undefined ? undefined : JSON.parse(init.body as string),
    });
    return new Response(body, { status });
  });
  vi.stubGlobal("fetch", fetchStub);
  return sent;
}

beforeEach(() => {
  setPosDevice({ secret: "device-secret", registerCode: "R1", deviceLabel: "Till 1" });
  setPosSession({ token: "session-token", cashierId: 1, cashierName: "Mia", expiresOn: "" });
});

afterEach(() => {
  window.localStorage.clear();
});

describe("tillRequest", () => {
  it("refuses every call without a paired device before sending, and yields no image", async () => {
    setPosDevice(null);
    const sent = stubFetch();
    await expect(tillApi.bootstrap()).rejects.toMatchObject({
      constructor: TillAuthError,
      code: "device",
      message: "This device is not paired to a register.",
    });
    await expect(tillApi.shiftReport(1)).rejects.toBeInstanceOf(TillAuthError);
    expect(await fetchProductImage(1)).toBeNull();
    expect(sent).toEqual([]);
  });

  it.each([
    ["bootstrap", () => tillApi.bootstrap(), false],
    ["catalog", () => tillApi.catalog(), false],
    ["signIn", () => tillApi.signIn(1, "1234"), false],
    ["syncOrders", () => tillApi.syncOrders([]), false],
    ["openShift", () => tillApi.openShift(100), true],
    ["shiftReport", () => tillApi.shiftReport(7), true],
    ["customers", () => tillApi.customers(" ann "), true],
    ["lookupSale", () => tillApi.lookupSale(" R1-1-000001 "), true],
  ])("%s carries the session header: %s", async (_name, call, withSession) => {
    const sent = stubFetch(200, "{}");
    await call().catch(() => undefined);
    expect(sent[0]?.headers["X-POS-Device"]).toBe("device-secret");
    expect(sent[0]?.headers["X-POS-Session"] !== undefined).toBe(withSession);
  });

  it("trims queries, encodes ids and leaves absent keys out of bodies", async () => {
    const sent = stubFetch(200, "{}");
    await tillApi.customers(" ann b ").catch(() => undefined);
    await tillApi.shiftReport("a/b").catch(() => undefined);
    await tillApi.closeShift(3, 100, 0, undefined, undefined).catch(() => undefined);
    expect(sent.map((entry) => entry.url.replace(/^.*\/api\/pos/, ""))).toEqual([
      "/customers?q=ann%20b",
      "/shifts/a%2Fb/report",
      "/shifts/3/close",
    ]);
    expect(sent[2]?.body).toEqual({ countedCash: 100, unsyncedOrders: 0 });
    expect(sent[2]?.headers["Content-Type"]).toBe("application/json");
  });

  it.each([
    [500, '{"error":"Disk full"}', TillHttpError, "Disk full", undefined],
    [500, "", TillHttpError, "The server answered 500.", undefined],
    [404, "<html>", TillHttpError, "The server answered 404.", undefined],
    [401, "", TillAuthError, "Not signed in.", "device"],
    [401, '{"error":"Off","code":"module"}', TillAuthError, "Off", "module"],
    [401, '{"error":"Ended","code":"session"}', TillAuthError, "Ended", "session"],
  ])("status %i with body %j throws %o", async (status, body, kind, message, code) => {
    stubFetch(status, body);
    const error: unknown = await tillRequest("/x").catch((caught: unknown) => caught);
    expect(error).toBeInstanceOf(kind);
    expect((error as Error).message).toBe(message);
    if (code) expect((error as TillAuthError).code).toBe(code);
    if (error instanceof TillHttpError) expect(error.status).toBe(status);
  });

  it("reads an unreachable or silent server as no connection", async () => {
    vi.stubGlobal(
      "fetch",
      vi.fn(async () => Promise.reject(new TypeError("Failed to fetch"))),
    );
    await expect(tillRequest("/x")).rejects.toEqual(new TillOfflineError("No connection to the server."));
    await expect(pairDevice("ABCD")).rejects.toEqual(
      new TillOfflineError("No connection to the server. Pairing needs one, once."),
    );
    vi.useFakeTimers();
    vi.stubGlobal(
      "fetch",
      vi.fn(
        (_url: string, init: RequestInit) =>
          new Promise((_resolve, reject) =>
            init.signal?.addEventListener("abort", () => reject(new DOMException("timeout"))),
          ),
      ),
    );
    const hung = tillRequest("/x", { timeoutMs: 50 }).catch((caught: unknown) => caught);
    await vi.advanceTimersByTimeAsync(60);
    expect(await hung).toBeInstanceOf(TillOfflineError);
    vi.useRealTimers();
  });

  it.each([
    ["a call", () => tillRequest("/x"), "No connection to the server."],
    ["the pairing", () => pairDevice("ABCD"), "No connection to the server. Pairing needs one, once."],
  ])("reads %s whose answer breaks off in its body as no connection", async (_name, call, message) => {
    // The head came (200), then the connection dropped or the call's time ran out.
    const brokenBody = () =>
      new ReadableStream({
        start(controller) {
          controller.enqueue(new TextEncoder().encode('{"secret":'));
          controller.error(new DOMException("The operation timed out.", "TimeoutError"));
        },
      });
    vi.stubGlobal(
      "fetch",
      vi.fn(async () => new Response(brokenBody(), { status: 200 })),
    );
    await expect(call()).rejects.toEqual(new TillOfflineError(message));
  });

  it("sends a batch under the pairing it names instead of the current one", async () => {
    const sent = stubFetch(200, '{"results":[{"clientUuid":"a","status":"accepted"},{"bad":1}]}');
    const answer = await tillApi.syncOrders([], { secret: "old", registerCode: "R1", deviceLabel: null });
    expect(sent[0]?.headers["X-POS-Device"]).toBe("old");
    expect(answer.results).toEqual([{ clientUuid: "a", status: "accepted" }]);
  });
});

describe("approvalRequestOf", () => {
  it.each([
    [
      new TillHttpError("Needs a manager", 409, { code: "approval", action: "cash-movement", subject: 250 }),
      { action: "cash-movement", subject: "250", message: "Needs a manager" },
    ],
    [new TillHttpError("Conflict", 409, { code: "other" }), null],
    [new TillHttpError("Boom", 500, { code: "approval" }), null],
    [new TillOfflineError(), null],
  ])("%o gives %o", (error, expected) => {
    expect(approvalRequestOf(error)).toEqual(expected);
  });
});
