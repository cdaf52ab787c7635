import "fake-indexeddb/auto";
import { IDBFactory } from "fake-indexeddb";
import { act, renderHook, waitFor } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { cartLineFromProduct } from "../arithmetic/cartLine";
import type { PosOrder } from "../protocol/posOrder";
import { TillHttpError, TillOfflineError } from "../protocol/tillErrors";
import type { TillProduct } from "../protocol/tillSchemas";
import { queueOrder } from "../queue/orderQueue";
import { cacheGet, cachePut } from "../queue/posCache";
import { closePosDatabase } from "../queue/posDatabase";
import { useOrderSync, type OrderSync } from "../queue/useOrderSync";
import { setPosDevice } from "../till/tillDevice";
import { productsByCodeOf } from "./useCustomerCatalogue";
import { useOpenSales } from "./useOpenSales";
import { messageOf, type Attempt } from "./useTillAccess";
import { useTillCatalogue } from "./useTillCatalogue";
import { useTillShift } from "./useTillShift";

const device = { secret: "s", registerCode: "R1", deviceLabel: null };

/** The service: answers by the address's end; anything else cannot be reached. */
function service(answers: Record<string, unknown>) {
  vi.stubGlobal(
    "fetch",
    vi.fn(async (url: string) => {
      const found = Object.entries(answers).find(([end]) => url.endsWith(end));
      if (!found) throw new TypeError("Failed to fetch");
      return new Response(JSON.stringify(found[1]), { status: 200 });
    }),
  );
}

beforeEach(async () => {
  await closePosDatabase();
  globalThis.indexedDB = new IDBFactory();
  setPosDevice(device);
});

afterEach(async () => {
  window.localStorage.clear();
  await closePosDatabase();
});

describe("a failure's message", () => {
  it.each([
    ["offline", new TillOfflineError(), "Offline words."],
    ["the error's own words", new TillHttpError("The service failed.", 500, null), "The service failed."],
    ["the fallback for an error without words", new Error(""), "Fallback."],
    ["the fallback for something not an error", "odd", "Fallback."],
  ])("%s", (_case, error, message) => {
    expect(messageOf(error, "Offline words.", "Fallback.")).toBe(message);
  });
});

describe("products by code", () => {
  it("finds a product by its EAN, article code or number, trimmed and in any case", () => {
    const loaf = { id: 1, name: "Loaf", ean: " 4006381333931 ", articleCode: "BR-01", productNumber: "P1" };
    const codes = productsByCodeOf([loaf, { id: 2, name: "No codes" }] as TillProduct[]);
    expect([...codes.keys()].sort()).toEqual(["4006381333931", "br-01", "p1"]);
    expect(codes.get("br-01")).toBe(loaf);
  });
});

describe("the register's record and catalogue", () => {
  it("starts offline from the stored record, with an older stored catalogue's products", async () => {
    await cachePut("bootstrap", { register: { id: 1, code: "R1", name: "Front" } });
    await cachePut("catalog", { products: [{ id: 5, name: "Loaf" }] });
    service({});
    const options = { paired: true, handleAuthError: vi.fn(), onReached: vi.fn() };
    const { result } = renderHook(() => useTillCatalogue(options));
    await waitFor(() => expect(result.current.rawCatalog.products.map((p) => p.name)).toEqual(["Loaf"]));
    expect(result.current.bootstrap?.register.name).toBe("Front");
    expect(result.current.loadError).toBeNull();
  });

  it("shows an opened shift only once the stored record holds it", async () => {
    const record = { register: { id: 1, code: "R1", name: "Front" }, openShift: null };
    service({ "/bootstrap": record, "/catalog": { products: [], categories: [] } });
    const options = { paired: true, handleAuthError: vi.fn(), onReached: vi.fn() };
    const { result } = renderHook(() => useTillCatalogue(options));
    await waitFor(() => expect(result.current.bootstrap).not.toBeNull());
    expect(options.onReached).toHaveBeenCalled();
    await act(() => result.current.storeShift({ id: 9 } as never));
    expect(result.current.bootstrap?.openShift).toEqual({ id: 9 });
    expect(await cacheGet("bootstrap")).toMatchObject({ openShift: { id: 9 } });
  });
});

describe("the open sales", () => {
  it("takes older parked sales in once, beside the stored open sales", async () => {
    const line = cartLineFromProduct({ id: 1, name: "Loaf", salePrice: 4.2 });
    await cachePut("open-sales", {
      sales: [{ id: "open", label: 1, startedAt: "", cashierName: null, lines: [line] }],
      activeId: "open",
    });
    await cachePut("parked-sales", [{ id: "parked", parkedAt: "", cashierName: "Mia", lines: [line] }]);
    const { result } = renderHook(() => useOpenSales("Mia"));
    await waitFor(() =>
      expect(result.current.openSales.sales.map((sale) => sale.id)).toEqual(["open", "parked"]),
    );
    expect(result.current.active.id).toBe("open");
    expect(await cacheGet("parked-sales")).toEqual([]);
    await waitFor(async () =>
      expect(
        (await cacheGet<{ sales: { id: string }[] }>("open-sales"))?.sales.map((sale) => sale.id),
      ).toEqual(["open", "parked"]),
    );
  });
});

/** The browser cannot open the till's database until the spy is restored. */
function failOpening() {
  return vi.spyOn(globalThis.indexedDB, "open").mockImplementation(() => {
    throw new DOMException("Internal error opening backing store for indexedDB.open.", "UnknownError");
  });
}

describe("a cart on a disk without room", () => {
  afterEach(() => {
    vi.unstubAllGlobals();
    window.sessionStorage.clear();
  });

  // Each step waits on the store; limits that hold on a loaded machine, the test's above its waits'.
  const settled = { timeout: 30_000 };
  it(
    "is kept through a reload in the page's session storage, until the database takes it",
    { timeout: 120_000 },
    async () => {
      const first = renderHook(() => useOpenSales("Mia"));
      await waitFor(async () => expect(await cacheGet("open-sales")).not.toBeNull(), settled);
      const stored = await cacheGet("open-sales");
      const cache = {
        put: async () => {
          throw new DOMException("No space left on the device.", "QuotaExceededError");
        },
        delete: async () => false,
      };
      vi.stubGlobal("caches", { open: async () => cache, delete: async () => true });
      act(() =>
        first.result.current.setCart([cartLineFromProduct({ id: 2, name: "Pretzel", salePrice: 1.5 })]),
      );
      await waitFor(() => expect(window.sessionStorage.length).toBe(1), settled);
      first.unmount();
      expect(await cacheGet("open-sales")).toEqual(stored);

      const second = renderHook(() => useOpenSales("Mia"));
      await waitFor(
        () => expect(second.result.current.active.lines.map((sold) => sold.name)).toEqual(["Pretzel"]),
        settled,
      );
      vi.unstubAllGlobals();
      act(() =>
        second.result.current.setCart([cartLineFromProduct({ id: 3, name: "Loaf", salePrice: 4.2 })]),
      );
      await waitFor(() => expect(window.sessionStorage.length).toBe(0), settled);
      expect(
        (await cacheGet<{ sales: { lines: { name: string }[] }[] }>("open-sales"))?.sales[0]?.lines.map(
          (sold) => sold.name,
        ),
      ).toEqual(["Loaf"]);
    },
  );
});

describe("a till whose storage cannot be opened at start", () => {
  // The store is read again every few seconds of real time: limits that hold on a loaded machine.
  it(
    "reads the open sales again later and stores nothing over them meanwhile",
    { timeout: 180_000 },
    async () => {
      const line = cartLineFromProduct({ id: 1, name: "Loaf", salePrice: 4.2 });
      const stored = {
        sales: [{ id: "open", label: 1, startedAt: "", cashierName: null, lines: [line] }],
        activeId: "open",
      };
      await cachePut("open-sales", stored);
      await closePosDatabase();
      const blocked = failOpening();
      const { result } = renderHook(() => useOpenSales("Mia"));
      act(() => result.current.setCart([cartLineFromProduct({ id: 2, name: "Pretzel", salePrice: 1.5 })]));
      await waitFor(() => expect(blocked).toHaveBeenCalled());
      blocked.mockRestore();
      expect(await cacheGet("open-sales")).toEqual(stored);
      await waitFor(() => expect(result.current.openSales.sales.map((sale) => sale.label)).toEqual([1, 2]), {
        timeout: 90_000,
      });
      expect(result.current.active.lines.map((sold) => sold.name)).toEqual(["Pretzel"]);
      await waitFor(async () =>
        expect(
          (await cacheGet<typeof stored>("open-sales"))?.sales.map((sale) => sale.lines[0]?.name),
        ).toEqual(["Loaf", "Pretzel"]),
      );
    },
  );

  it("says the queue cannot be read instead of showing it empty, until a read succeeds", async () => {
    await queueOrder({ clientUuid: "u1", number: "R1-1-000001" } as PosOrder);
    await closePosDatabase();
    const blocked = failOpening();
    service({});
    const { result } = renderHook(() => useOrderSync(vi.fn()));
    await waitFor(() => expect(result.current.storageError).toBe("The POS could not open its storage."));
    blocked.mockRestore();
    await act(() => result.current.syncNow());
    expect(result.current).toMatchObject({ storageError: null, pending: 1, online: false });
  });
});

describe("the shift's orders", () => {
  const order = (clientUuid: string, soldOn: string): PosOrder =>
    ({
      clientUuid,
      shiftId: 7,
      number: `R1-2-${clientUuid}`,
      soldOn,
      lines: [],
      payments: [],
      total: 1,
    }) as unknown as PosOrder;
  const shiftOf = () => {
    const attempt: Attempt = async (call) => ({ ok: await call() });
    return renderHook(() =>
      useTillShift({
        shiftId: 7,
        attempt,
        handleAuthError: vi.fn(),
        sync: {} as OrderSync,
        storeShift: vi.fn(),
      }),
    ).result;
  };

  it.each([
    ["with the service's, each once, newest first", true, ["c", "b", "a"]],
    ["from the device alone, said to be incomplete, when the service cannot be reached", false, ["b", "a"]],
  ])("%s", async (_case, reachable, uuids) => {
    await queueOrder(order("a", "2026-01-01T09:00:00Z"), device);
    await queueOrder(order("b", "2026-01-01T10:00:00Z"), device);
    await queueOrder({ ...order("x", "2026-01-01T11:00:00Z"), shiftId: 6 }, device);
    service(
      reachable
        ? { "/orders": { orders: [order("b", "2026-01-01T10:00:00Z"), order("c", "2026-01-01T11:00:00Z")] } }
        : {},
    );
    const shift = shiftOf();
    const answer = await shift.current.shiftOrders();
    expect(answer.orders.map((entry) => entry.clientUuid)).toEqual(uuids);
    expect(answer.orders.find((entry) => entry.clientUuid === "a")?.state).toBe("pending");
    expect(answer.complete).toBe(reachable);
  });
});
