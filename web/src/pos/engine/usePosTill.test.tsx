import "fake-indexeddb/auto";
import { IDBFactory } from "fake-indexeddb";
import { renderHook, waitFor, act } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { queueOrder } from "../queue/orderQueue";
import { cacheGet, cachePut } from "../queue/posCache";
import { closePosDatabase } from "../queue/posDatabase";
import { getPosDevice, setPosDevice, setPosSession } from "../till/tillDevice";
import { neverReached } from "./tillMessages";
import { usePosTill } from "./usePosTill";

const bootstrap = {
  register: { id: 1, code: "R1", name: "Front", settings: {}, receiptInvoiceUrl: null },
  company: { name: "Demo" },
  pricing: { priceIncludesTax: true, lineDiscountScope: "perUnit" },
  currency: "EUR",
  deviceNumber: 2,
  lastSequence: 41,
  openShift: { id: 7 },
  cashiers: [],
};

function serviceAnswering(status: number | "offline", body: unknown = {}) {
  vi.stubGlobal(
    "fetch",
    vi.fn(async () =>
      status === "offline"
        ? Promise.reject(new TypeError("Failed to fetch"))
        : new Response(JSON.stringify(body), { status }),
    ),
  );
}

beforeEach(async () => {
  await closePosDatabase();
  globalThis.indexedDB = new IDBFactory();
  setPosDevice({ secret: "s", registerCode: "R1", deviceLabel: null });
  setPosSession({ token: "t", cashierId: 1, cashierName: "Mia", expiresOn: "" });
});

afterEach(async () => {
  window.localStorage.clear();
  await closePosDatabase();
});

describe("usePosTill", () => {
  it("says a device that never reached the server cannot start", async () => {
    serviceAnswering("offline");
    const { result } = renderHook(() => usePosTill());
    await waitFor(() => expect(result.current.loadError).toBe(neverReached));
    expect(result.current.phase).toBe("loading");
  });

  it("starts from the cached copies without a connection and sells into the queue", async () => {
    await cachePut("bootstrap", bootstrap);
    serviceAnswering("offline");
    const { result } = renderHook(() => usePosTill());
    await waitFor(() => expect(result.current.phase).toBe("selling"));
    const line = {
      productId: 1,
      name: "Loaf",
      ean: null,
      taxCodeId: 1,
      taxPercentage: 7,
      unitPrice: 4.2,
      quantity: 2,
      discountPercent: 0,
    };
    act(() => result.current.setCart([line]));
    let outcome: Awaited<ReturnType<typeof result.current.completeSale>> | undefined;
    await act(async () => {
      outcome = await result.current.completeSale({
        lines: [line],
        payments: [{ method: "cash", amount: 8.4, tendered: 10 }],
      });
    });
    expect(outcome).toMatchObject({ order: { number: "R1-2-000042", total: 8.4, shiftId: 7 } });
    await waitFor(() =>
      expect(result.current.sync).toMatchObject({ pending: 1, online: false, syncing: false }),
    );
    expect(result.current.activeSale.lines).toEqual([]);
  });

  it.each([
    ["module", "module-off", true],
    ["device", "unpaired", false],
  ])("a refusal with code %s makes the phase %s", async (code, phase, keepsDevice) => {
    await cachePut("bootstrap", bootstrap);
    serviceAnswering(401, { error: "Refused", code });
    const { result } = renderHook(() => usePosTill());
    await waitFor(() => expect(result.current.phase).toBe(phase));
    expect(getPosDevice() !== null).toBe(keepsDevice);
  });

  it("forgets the cashier when an operation's session is refused, keeping the device", async () => {
    vi.stubGlobal(
      "fetch",
      vi.fn(async (url: string) =>
        url.endsWith("/bootstrap")
          ? new Response(JSON.stringify({ ...bootstrap, openShift: null }), { status: 200 })
          : new Response(JSON.stringify({ error: "Your session has ended.", code: "session" }), {
              status: 401,
            }),
      ),
    );
    const { result } = renderHook(() => usePosTill());
    await waitFor(() => expect(result.current.phase).toBe("closed"));
    let message: string | null = null;
    await act(async () => {
      message = await result.current.openShift(100);
    });
    expect(message).toBe("Your session has ended.");
    expect(result.current.phase).toBe("signed-out");
    expect(getPosDevice()).not.toBeNull();
  });

  it("gives one register's open sales one owner across its pages: a cart paid on one is gone on the other", async () => {
    await cachePut("bootstrap", bootstrap);
    serviceAnswering("offline");
    const first = renderHook(() => usePosTill()).result;
    const second = renderHook(() => usePosTill()).result;
    await waitFor(() => expect([first.current.phase, second.current.phase]).toEqual(["selling", "selling"]));
    const line = {
      productId: 1,
      name: "Loaf",
      ean: null,
      taxCodeId: 1,
      taxPercentage: 7,
      unitPrice: 4.2,
      quantity: 1,
      discountPercent: 0,
    };
    act(() => first.current.setCart([line]));
    // The other page sees the cart and makes it its active sale.
    await waitFor(() => expect(second.current.sales.some((sale) => sale.lines.length > 0)).toBe(true));
    const cart = second.current.sales.find((sale) => sale.lines.length > 0)?.id ?? "";
    act(() => second.current.switchSale(cart));
    await waitFor(() => expect(second.current.activeSale.id).toBe(cart));
    const pay = {
      saleId: cart,
      lines: [line],
      payments: [{ method: "cash" as const, amount: 4.2, tendered: null }],
    };
    let paid: unknown;
    await act(async () => {
      paid = await first.current.completeSale(pay);
    });
    expect(paid).toMatchObject({ order: { total: 4.2 } });
    let again: unknown;
    await act(async () => {
      again = await second.current.completeSale(pay);
    });
    expect(again).toEqual({ error: "This sale was already paid on another page of this register." });
    await waitFor(() => expect(second.current.sales.every((sale) => sale.lines.length === 0)).toBe(true));
    // Its next edit does not bring the paid cart back.
    act(() => second.current.newSale());
    await waitFor(async () => {
      const stored = await cacheGet<{ sales: { id: string }[] }>("open-sales");
      expect(stored?.sales.map((sale) => sale.id)).not.toContain(cart);
    });
  });

  describe("closing the register", () => {
    const queued = (uuid: string) => ({
      clientUuid: uuid,
      shiftId: 7,
      number: `R1-2-${uuid}`,
      cashierId: 1,
      soldOn: "2026-01-01T10:00:00.000Z",
      subTotal: 1,
      taxAmount: 0,
      total: 1,
      lines: [],
      payments: [],
      cashRounding: 0,
    });
    const report = { orderCount: 0, gross: 0, cashRounding: 0, cash: { expected: 0 } };

    /** The service: syncs answer when released (or with the given status); closes are recorded. */
    function service(syncStatus: number) {
      const calls: string[] = [];
      const closes: unknown[] = [];
      const waiting: (() => void)[] = [];
      vi.stubGlobal(
        "fetch",
        vi.fn(async (url: string, init?: RequestInit) => {
          const body = init?.body ? JSON.parse(String(init.body)) : null;
          if (url.endsWith("/bootstrap")) return new Response(JSON.stringify(bootstrap), { status: 200 });
          if (url.endsWith("/orders/sync")) {
            const uuids = (body.orders as { clientUuid: string }[]).map((order) => order.clientUuid);
            calls.push(`sync ${uuids.join(",")}`);
            await new Promise<void>((release) => waiting.push(release));
            return new Response(
              JSON.stringify({ results: uuids.map((clientUuid) => ({ clientUuid, status: "accepted" })) }),
              { status: syncStatus },
            );
          }
          if (url.endsWith("/close")) {
            calls.push("close");
            closes.push(body);
            return new Response(JSON.stringify({ report }), { status: 200 });
          }
          return new Response(JSON.stringify({ products: [], categories: [] }), { status: 200 });
        }),
      );
      return { calls, closes, release: () => waiting.splice(0).forEach((release) => release()) };
    }

    it("waits for the sync that is running and runs one more before it closes", async () => {
      await cachePut("bootstrap", bootstrap);
      await queueOrder(queued("a"), { secret: "s", registerCode: "R1", deviceLabel: null });
      const fake = service(200);
      const { result } = renderHook(() => usePosTill());
      await waitFor(() => expect(fake.calls).toEqual(["sync a"]), { timeout: 10_000 });
      await waitFor(() => expect(result.current.phase).toBe("selling"));
      // A sale completed while that sync runs is not in its batch.
      await queueOrder(queued("b"), { secret: "s", registerCode: "R1", deviceLabel: null });
      let closing: Promise<unknown> = Promise.resolve();
      act(() => {
        closing = result.current.closeShift(0);
      });
      fake.release();
      await waitFor(() => expect(fake.calls).toEqual(["sync a", "sync b"]), { timeout: 10_000 });
      fake.release();
      await act(async () => {
        await closing;
      });
      expect(fake.calls).toEqual(["sync a", "sync b", "close"]);
      expect(fake.closes).toEqual([{ countedCash: 0, unsyncedOrders: 0 }]);
    });

    it("does not close while receipts have not reached the server", async () => {
      await cachePut("bootstrap", bootstrap);
      const device = { secret: "s", registerCode: "R1", deviceLabel: null };
      for (const uuid of ["a", "b"]) await queueOrder(queued(uuid), device);
      const fake = service(500);
      const { result } = renderHook(() => usePosTill());
      await waitFor(() => expect(fake.calls).toEqual(["sync a,b"]), { timeout: 10_000 });
      await waitFor(() => expect(result.current.phase).toBe("selling"));
      let closing: Promise<unknown> = Promise.resolve();
      act(() => {
        closing = result.current.closeShift(0);
      });
      fake.release();
      await waitFor(() => expect(fake.calls).toHaveLength(2), { timeout: 10_000 });
      fake.release();
      let answer: unknown;
      await act(async () => {
        answer = await closing;
      });
      expect(answer).toBe(
        "2 receipt(s) have not reached the server yet. Closing sends them first; it cannot close without them.",
      );
      expect(fake.calls).not.toContain("close");
      expect(result.current.shift).not.toBeNull();
    });
  });
});
