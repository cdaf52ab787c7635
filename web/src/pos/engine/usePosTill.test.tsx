import "fake-indexeddb/auto";
import { IDBFactory } from "fake-indexeddb";
import { renderHook, waitFor, act } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { cachePut } from "../queue/posCache";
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
});
