import "fake-indexeddb/auto";
import { IDBFactory } from "fake-indexeddb";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { PosOrder } from "../protocol/posOrder";
import { TillAuthError, TillOfflineError } from "../protocol/tillErrors";
import type { SyncResult } from "../protocol/tillSchemas";
import type { PosDevice } from "../till/tillDevice";
import { classifySyncResults } from "./classifySyncResults";
import { cacheGet, cachePut } from "./posCache";
import { closePosDatabase } from "./posDatabase";
import {
  commitCompletedSale,
  forgetQueuedOrders,
  highestLocalSequence,
  listQueuedOrders,
  markOrderRejected,
  AlreadyPaidError,
  OPEN_SALES_KEY,
  PAID_SALES_KEY,
  queueOrder,
  storeOpenSales,
} from "./orderQueue";
import { NO_ROOM_MESSAGE } from "./storageRoom";
import { runOrderSync } from "./syncRunner";

const current: PosDevice = { secret: "now", registerCode: "R1", deviceLabel: null };
const earlier: PosDevice = { secret: "before", registerCode: "R1", deviceLabel: null };

const order = (sequence: number, prefix = "R1-1"): PosOrder => ({
  clientUuid: `uuid-${prefix}-${sequence}`,
  shiftId: 1,
  number: `${prefix}-${String(sequence).padStart(6, "0")}`,
  cashierId: 1,
  soldOn: "2026-01-01T00:00:00.000Z",
  subTotal: 1,
  taxAmount: 0,
  total: 1,
  lines: [],
  payments: [],
  cashRounding: 0,
});

beforeEach(async () => {
  await closePosDatabase();
  globalThis.indexedDB = new IDBFactory();
});

afterEach(async () => {
  await closePosDatabase();
});

async function queueMany(count: number, device: PosDevice = current, prefix = "R1-1") {
  for (let sequence = 1; sequence <= count; sequence += 1) await queueOrder(order(sequence, prefix), device);
}

describe("classifySyncResults", () => {
  it.each<[string, SyncResult[], ReturnType<typeof classifySyncResults>]>([
    [
      "each by its own result",
      [
        { clientUuid: "a", status: "accepted" },
        { clientUuid: "b", status: "duplicate" },
        { clientUuid: "c", status: "rejected", reason: "Shift closed" },
      ],
      { forget: ["a", "b"], rejected: [{ clientUuid: "c", reason: "Shift closed" }], retry: ["d"] },
    ],
    [
      "a refusal without reason, a result for an order not sent",
      [
        { clientUuid: "a", status: "rejected", reason: null },
        { clientUuid: "x", status: "accepted" },
      ],
      {
        forget: [],
        rejected: [{ clientUuid: "a", reason: "Refused by the server." }],
        retry: ["b", "c", "d"],
      },
    ],
    ["an empty answer keeps the whole batch", [], { forget: [], rejected: [], retry: ["a", "b", "c", "d"] }],
  ])("%s", (_case, results, expected) => {
    expect(classifySyncResults(["a", "b", "c", "d"], results)).toEqual(expected);
  });
});

describe("order sync", () => {
  const deps = (
    send: Parameters<typeof runOrderSync>[0]["send"],
    onAuthError: (error: TillAuthError) => void = () => undefined,
  ) => ({
    currentDevice: () => current,
    onAuthError,
    refusedPairings: new Set<string>(),
    send,
  });

  it("sends 120 orders as 50, 50 and 20 in queue order and forgets the accepted", async () => {
    await queueMany(120);
    const batches: string[][] = [];
    const outcome = await runOrderSync(
      deps(async (orders) => {
        batches.push(orders.map((entry) => entry.number));
        return {
          results: orders.map((entry) => ({ clientUuid: entry.clientUuid, status: "accepted" as const })),
        };
      }),
    );
    expect(batches.map((batch) => batch.length)).toEqual([50, 50, 20]);
    expect(batches[0]?.[0]).toBe("R1-1-000001");
    expect(batches[2]?.at(-1)).toBe("R1-1-000120");
    expect(outcome).toMatchObject({ pending: 0, online: true, rejected: [] });
  });

  it("keeps an order without a result, and the rest of the queue when the server goes away mid-way", async () => {
    await queueMany(60);
    let call = 0;
    const outcome = await runOrderSync(
      deps(async (orders) => {
        call += 1;
        if (call === 2) throw new TillOfflineError();
        return {
          results: orders
            .slice(1)
            .map((entry) => ({ clientUuid: entry.clientUuid, status: "accepted" as const })),
        };
      }),
    );
    expect(outcome).toMatchObject({ pending: 11, online: false });
    expect((await listQueuedOrders()).map((entry) => entry.order.number)[0]).toBe("R1-1-000001");
  });

  it("keeps a refusal with its reason and never sends it again", async () => {
    await queueMany(1);
    const sent: number[] = [];
    const send = async (orders: PosOrder[]) => {
      sent.push(orders.length);
      return {
        results: orders.map((entry) => ({ clientUuid: entry.clientUuid, status: "rejected" as const })),
      };
    };
    await runOrderSync(deps(send));
    const outcome = await runOrderSync(deps(send));
    expect(sent).toEqual([1]);
    expect(outcome.rejected.map((entry) => [entry.state, entry.reason])).toEqual([
      ["rejected", "Refused by the server."],
    ]);
  });

  it("sends each pairing's orders under its own secret; a refused earlier pairing is kept as unsendable", async () => {
    await queueMany(2, earlier, "R1-1");
    await queueMany(2, current, "R1-2");
    const secrets: string[] = [];
    const authErrors: TillAuthError[] = [];
    const outcome = await runOrderSync(
      deps(
        async (orders, device) => {
          secrets.push(device?.secret ?? "");
          if (device?.secret === "before") throw new TillAuthError("Unpaired", "device");
          return {
            results: orders.map((entry) => ({ clientUuid: entry.clientUuid, status: "accepted" as const })),
          };
        },
        (error) => authErrors.push(error),
      ),
    );
    expect(secrets).toEqual(["before", "now"]);
    expect(authErrors).toEqual([]);
    expect(outcome).toMatchObject({ pending: 2, unsendable: 2, online: true });
  });

  it("hands a refusal of the current pairing to the engine and stops", async () => {
    await queueMany(2);
    const authErrors: TillAuthError[] = [];
    const outcome = await runOrderSync(
      deps(
        async () => Promise.reject(new TillAuthError("Off", "module")),
        (error) => authErrors.push(error),
      ),
    );
    expect(authErrors.map((error) => error.code)).toEqual(["module"]);
    expect(outcome).toMatchObject({ pending: 2, online: null });
  });
});

describe("completing a sale", () => {
  const build =
    (prefix = "R1-1") =>
    (sequence: number) =>
      order(sequence, prefix);
  const cart = (id: string) => ({ id, lines: [{}] });

  it("queues the order, stores the open sales and records the sequence in one step", async () => {
    const queued = await commitCompletedSale({
      build: build(),
      device: current,
      sequence: { prefix: "R1-1", floor: 6 },
      paidSaleId: "a",
      openSales: { sales: [], activeId: null },
    });
    expect(queued.number).toBe("R1-1-000007");
    expect(
      (await listQueuedOrders()).map((entry) => [entry.clientUuid, entry.state, entry.device?.secret]),
    ).toEqual([["uuid-R1-1-7", "pending", "now"]]);
    expect(await cacheGet(OPEN_SALES_KEY)).toEqual({ sales: [], activeId: null });
    expect(await highestLocalSequence("R1-1")).toBe(7);
    expect(await highestLocalSequence("R1-2")).toBe(0);
  });

  it("writes nothing when the order is already queued", async () => {
    await queueOrder(order(7), current);
    const failed = commitCompletedSale({
      build: () => order(7),
      device: current,
      sequence: { prefix: "R1-1", floor: 8 },
      paidSaleId: "a",
      openSales: { sales: [], activeId: "changed" },
    });
    await expect(failed).rejects.toThrow();
    expect(await cacheGet(OPEN_SALES_KEY)).toBeNull();
    expect(await cacheGet(PAID_SALES_KEY)).toBeNull();
    expect(await highestLocalSequence("R1-1")).toBe(7);
  });

  it("numbers above every order queued under the prefix, whatever the device remembers", async () => {
    await queueMany(12);
    await queueOrder(order(40, "R1-2"), current);
    const queued = await commitCompletedSale({
      build: build(),
      device: current,
      sequence: { prefix: "R1-1", floor: 3 },
      paidSaleId: null,
      openSales: null,
    });
    expect(queued.number).toBe("R1-1-000013");
  });

  it("never gives one number twice to two pages completing at the same moment", async () => {
    const pages = Array.from({ length: 6 }, (_, page) =>
      commitCompletedSale({
        build: (sequence) => ({ ...order(sequence), clientUuid: `page-${page}` }),
        device: current,
        sequence: { prefix: "R1-1", floor: 0 },
        paidSaleId: `cart-${page}`,
        openSales: { sales: [], activeId: null },
      }),
    );
    const numbers = (await Promise.all(pages)).map((queued) => queued.number).sort();
    expect(numbers).toEqual([1, 2, 3, 4, 5, 6].map((sequence) => order(sequence).number));
  });

  it("refuses to pay an open sale twice, and no page writes a paid sale back", async () => {
    const pay = (uuid: string) =>
      commitCompletedSale({
        build: (sequence) => ({ ...order(sequence), clientUuid: uuid }),
        device: current,
        sequence: { prefix: "R1-1", floor: 0 },
        paidSaleId: "cart-a",
        openSales: { sales: [cart("cart-b")], activeId: "cart-b" },
      });
    await pay("first");
    await expect(pay("second")).rejects.toBeInstanceOf(AlreadyPaidError);
    expect((await listQueuedOrders()).map((entry) => entry.clientUuid)).toEqual(["first"]);
    // The other page, still showing the paid cart, stores its open sales.
    const kept = await storeOpenSales({ sales: [cart("cart-a"), cart("cart-b")], activeId: "cart-a" });
    expect(kept.sales.map((sale) => sale.id)).toEqual(["cart-b"]);
    expect(await cacheGet(OPEN_SALES_KEY)).toEqual(kept);
  });

  it("keeps the open sales another page added", async () => {
    await storeOpenSales({ sales: [cart("mine"), cart("theirs")], activeId: "mine" });
    await commitCompletedSale({
      build: build(),
      device: current,
      sequence: { prefix: "R1-1", floor: 0 },
      paidSaleId: "mine",
      openSales: { sales: [], activeId: null },
    });
    expect(await cacheGet(OPEN_SALES_KEY)).toEqual({ sales: [cart("theirs")], activeId: null });
  });
});

describe("the commit of a sale", () => {
  it("asks for a strict write and answers only once the transaction has completed", async () => {
    const seen: { durability: unknown; completedAt: number | null }[] = [];
    let clock = 0;
    const open = IDBDatabase.prototype.transaction;
    const spy = vi.spyOn(IDBDatabase.prototype, "transaction").mockImplementation(function (
      this: IDBDatabase,
      ...args: Parameters<typeof open>
    ) {
      const tx = open.apply(this, args);
      if (args[1] === "readwrite" && [args[0]].flat().includes("orders")) {
        const record = { durability: args[2]?.durability, completedAt: null as number | null };
        seen.push(record);
        tx.addEventListener("complete", () => (record.completedAt = clock += 1));
      }
      return tx;
    });
    try {
      await commitCompletedSale({
        build: (sequence) => order(sequence),
        device: current,
        sequence: { prefix: "R1-1", floor: 0 },
        paidSaleId: "a",
        openSales: { sales: [], activeId: null },
      });
      const answeredAt = (clock += 1);
      expect(seen).toHaveLength(1);
      expect(seen[0]?.durability).toBe("strict");
      expect(seen[0]?.completedAt).not.toBeNull();
      expect(seen[0]?.completedAt ?? Infinity).toBeLessThan(answeredAt);
    } finally {
      spy.mockRestore();
    }
  });
});

describe("a sale when the device is short of storage", () => {
  it("drops the pictures and records the sale once on a fresh connection", async () => {
    await cachePut("img:1:a", new Blob(["picture"]));
    const open = IDBDatabase.prototype.transaction;
    let refused = 0;
    const spy = vi.spyOn(IDBDatabase.prototype, "transaction").mockImplementation(function (
      this: IDBDatabase,
      ...args: Parameters<typeof open>
    ) {
      if (args[1] === "readwrite" && [args[0]].flat().includes("orders") && refused === 0) {
        refused += 1;
        throw new DOMException("The database connection is closing.", "InvalidStateError");
      }
      return open.apply(this, args);
    });
    try {
      const queued = await commitCompletedSale({
        build: (sequence) => order(sequence),
        device: current,
        sequence: { prefix: "R1-1", floor: 0 },
        paidSaleId: "a",
        openSales: { sales: [], activeId: null },
      });
      expect(queued.number).toBe("R1-1-000001");
    } finally {
      spy.mockRestore();
    }
    expect(refused).toBe(1);
    expect((await listQueuedOrders()).map((entry) => entry.order.number)).toEqual(["R1-1-000001"]);
    expect(await cacheGet("img:1:a")).toBeNull();
  });

  it("fails without recording anything when there is still no room", async () => {
    const spy = vi.spyOn(IDBDatabase.prototype, "transaction").mockImplementation(() => {
      throw new DOMException("Quota exceeded.", "QuotaExceededError");
    });
    const failed = commitCompletedSale({
      build: (sequence) => order(sequence),
      device: current,
      sequence: { prefix: "R1-1", floor: 0 },
      paidSaleId: "a",
      openSales: { sales: [], activeId: null },
    });
    await expect(failed).rejects.toThrow("Quota exceeded.");
    spy.mockRestore();
    expect(await listQueuedOrders()).toEqual([]);
  });
});

describe("a write on a disk without room", () => {
  /** A disk on which the room probe no longer fits; counts the writes that reach the database. */
  function fillDisk() {
    vi.stubGlobal("window", { location: { href: "http://till.localhost/pos/till" } });
    const cache = {
      put: async () => {
        throw new DOMException("No space left on the device.", "QuotaExceededError");
      },
      delete: async () => false,
    };
    vi.stubGlobal("caches", { open: async () => cache, delete: async () => true });
    const open = IDBDatabase.prototype.transaction;
    const writes: string[] = [];
    vi.spyOn(IDBDatabase.prototype, "transaction").mockImplementation(function (
      this: IDBDatabase,
      ...args: Parameters<typeof open>
    ) {
      if (args[1] === "readwrite") writes.push([args[0]].flat().join("+"));
      return open.apply(this, args);
    });
    return writes;
  }

  afterEach(() => {
    vi.restoreAllMocks();
    vi.unstubAllGlobals();
  });

  it.each<[string, () => Promise<unknown>]>([
    ["storing the products again", () => cachePut("till-catalog", { products: [{ id: 2 }] }, true)],
    ["storing the open sales", () => storeOpenSales({ sales: [], activeId: null })],
    [
      "recording a sale",
      () =>
        commitCompletedSale({
          build: (sequence) => order(sequence),
          device: current,
          sequence: { prefix: "R1-1", floor: 0 },
          paidSaleId: "cart",
          openSales: { sales: [], activeId: null },
        }),
    ],
    ["forgetting the orders the service took", () => forgetQueuedOrders(["uuid-R1-1-1"])],
    ["marking an order refused", () => markOrderRejected("uuid-R1-1-1", "Refused by the server.")],
  ])("%s is refused before the database is touched, and what was stored stays", async (_write, write) => {
    const cart = { sales: [{ id: "cart", lines: [{ productId: 1 }] }], activeId: "cart" };
    await queueOrder(order(1), current);
    await storeOpenSales(cart);
    await cachePut("till-catalog", { products: [{ id: 1 }] });
    const writes = fillDisk();

    await expect(write()).rejects.toThrow(NO_ROOM_MESSAGE);

    expect(writes).toEqual([]);
    vi.restoreAllMocks();
    vi.unstubAllGlobals();
    expect((await listQueuedOrders()).map((entry) => [entry.order.number, entry.state])).toEqual([
      ["R1-1-000001", "pending"],
    ]);
    expect(await cacheGet(OPEN_SALES_KEY)).toEqual(cart);
    expect(await cacheGet("till-catalog")).toEqual({ products: [{ id: 1 }] });
  });
});
