// @vitest-environment jsdom
import "fake-indexeddb/auto";
import { IDBFactory } from "fake-indexeddb";
import fc from "fast-check";
import { describe, expect, it } from "vitest";
import type { CartLine } from "../arithmetic/cartLine";
import type { PosOrder } from "../protocol/posOrder";
import { TillAuthError, TillHttpError, TillOfflineError } from "../protocol/tillErrors";
import { bootstrapSchema, type PosBootstrap, type SyncResult } from "../protocol/tillSchemas";
import { cacheGet } from "../queue/posCache";
import { closePosDatabase } from "../queue/posDatabase";
import * as queue from "../queue/orderQueue";
import { runOrderSync } from "../queue/syncRunner";
import {
  getPosDevice,
  getPosSequence,
  setPosDevice,
  setPosSequence,
  type PosDevice,
} from "../till/tillDevice";
import { checkoutSale } from "./checkout";
import { activeSale, startOpenSales, switchSale, updateActiveSale, type OpenSales } from "./openSales";

/**
 * The device's storage as a crash meets it. Every write (a request of IndexedDB, a local-storage
 * entry) is counted; at the planned write the page dies: that write and every later one never
 * happen, and each transaction that has not committed yet is lost. What committed stays.
 */
class Crash extends Error {}
const disk = { writes: 0, crashAt: Infinity, dead: false, live: new Set<IDBTransaction>() };

function crashNow() {
  disk.dead = true;
  disk.crashAt = Infinity;
  // Only writing transactions have something to lose; readers simply end with the page.
  for (const tx of disk.live) {
    if (tx.mode === "readonly") continue;
    try {
      tx.abort();
    } catch {
      // Already committed.
    }
  }
  disk.live.clear();
}

function write() {
  if (disk.dead) throw new Crash();
  disk.writes += 1;
  if (disk.writes >= disk.crashAt) {
    crashNow();
    throw new Crash();
  }
}

function countWrites<T extends object>(prototype: T, names: (keyof T)[]) {
  for (const name of names) {
    const original = prototype[name] as (...args: unknown[]) => unknown;
    Object.defineProperty(prototype, name, {
      configurable: true,
      writable: true,
      value(this: unknown, ...args: unknown[]) {
        write();
        return original.apply(this, args);
      },
    });
  }
}

countWrites(IDBObjectStore.prototype, ["add", "put", "delete", "clear"]);
countWrites(Storage.prototype, ["setItem", "removeItem"]);
const openTransaction = IDBDatabase.prototype.transaction;
IDBDatabase.prototype.transaction = function (this: IDBDatabase, ...args: unknown[]) {
  if (disk.dead) throw new Crash();
  const tx = (openTransaction as (...a: unknown[]) => IDBTransaction).apply(this, args);
  disk.live.add(tx);
  const settle = () => disk.live.delete(tx);
  for (const event of ["complete", "abort", "error"]) tx.addEventListener(event, settle);
  return tx;
} as typeof IDBDatabase.prototype.transaction;

type Fault = "none" | "500" | "hang" | "lost" | "partial";

/** The service's order store and the faults it shows, as the till meets them. */
class FakeService {
  orders: PosOrder[] = [];
  /** Pairing secret to device number; revoked pairings are gone. */
  pairings = new Map<string, number>();
  online = true;
  fault: Fault = "none";

  lastSequence(secret: string): number {
    const number = this.pairings.get(secret);
    return this.orders
      .filter((order) => order.number.startsWith(`R1-${number}-`))
      .reduce((highest, order) => Math.max(highest, Number(order.number.split("-")[2])), 0);
  }

  send = async (orders: PosOrder[], device?: PosDevice) => {
    if (!this.online) throw new TillOfflineError();
    if (!device || !this.pairings.has(device.secret)) throw new TillAuthError("Unpaired", "device");
    const fault = this.fault;
    this.fault = "none";
    if (fault === "500") throw new TillHttpError("The service failed.", 500, null);
    if (fault === "hang") throw new TillOfflineError();
    const taken = fault === "partial" ? orders.slice(0, 1) : orders;
    const results: SyncResult[] = taken.map((order) => {
      if (this.orders.some((stored) => stored.clientUuid === order.clientUuid))
        return { clientUuid: order.clientUuid, status: "duplicate" };
      if (order.lines.some((line) => line.name.endsWith("refuse")))
        return { clientUuid: order.clientUuid, status: "rejected", reason: "Refused for the test." };
      // What the service keeps is what travelled: a copy, as the network makes one.
      this.orders.push(structuredClone(order));
      return { clientUuid: order.clientUuid, status: "accepted" };
    });
    if (fault === "lost") throw new TillOfflineError();
    return { results };
  };
}

/** Where the page dies: at the n-th write from the step's start, right after it, or not at all. */
type CrashPlan = { kind: "none" } | { kind: "write"; at: number } | { kind: "after" };

type Item = { cents: number; quantity: number; tax: number };

type Command =
  | { kind: "sell"; refund: boolean; refuse: boolean; items: Item[]; crash: CrashPlan }
  | { kind: "sell-two-pages"; items: Item[] }
  | { kind: "network"; online: boolean }
  | { kind: "sync"; fault: Fault; secondPage: boolean; crash: CrashPlan }
  | { kind: "reload" }
  | { kind: "repair"; revokeOld: boolean };

const crashPlan: fc.Arbitrary<CrashPlan> = fc.oneof(
  { weight: 2, arbitrary: fc.constant({ kind: "none" as const }) },
  {
    weight: 3,
    arbitrary: fc.record({ kind: fc.constant("write" as const), at: fc.integer({ min: 1, max: 8 }) }),
  },
  { weight: 1, arbitrary: fc.constant({ kind: "after" as const }) },
);

const item: fc.Arbitrary<Item> = fc.record({
  cents: fc.integer({ min: 1, max: 99_999 }),
  // Whole pieces, or a weight with grams.
  quantity: fc.oneof(
    fc.integer({ min: 1, max: 5 }),
    fc.integer({ min: 1, max: 5000 }).map((g) => g / 1000),
  ),
  tax: fc.constantFrom(0, 7, 19),
});

const command: fc.Arbitrary<Command> = fc.oneof(
  {
    weight: 5,
    arbitrary: fc.record({
      kind: fc.constant("sell" as const),
      refund: fc.boolean(),
      refuse: fc.integer({ min: 0, max: 9 }).map((n) => n < 2),
      items: fc.array(item, { minLength: 1, maxLength: 3 }),
      crash: crashPlan,
    }),
  },
  {
    weight: 1,
    arbitrary: fc.record({
      kind: fc.constant("sell-two-pages" as const),
      items: fc.array(item, { minLength: 1, maxLength: 2 }),
    }),
  },
  { weight: 1, arbitrary: fc.record({ kind: fc.constant("network" as const), online: fc.boolean() }) },
  {
    weight: 2,
    arbitrary: fc.record({
      kind: fc.constant("sync" as const),
      fault: fc.constantFrom<Fault>("none", "500", "hang", "lost", "partial"),
      secondPage: fc.boolean(),
      crash: crashPlan,
    }),
  },
  { weight: 1, arbitrary: fc.record({ kind: fc.constant("reload" as const) }) },
  { weight: 1, arbitrary: fc.record({ kind: fc.constant("repair" as const), revokeOld: fc.boolean() }) },
);

const cartLines = (marker: string, items: Item[]): CartLine[] =>
  items.map((entry, index) => ({
    productId: index + 1,
    name: index === 0 ? marker : `${marker}/${index}`,
    ean: null,
    taxCodeId: entry.tax,
    taxPercentage: entry.tax,
    unitPrice: entry.cents / 100,
    quantity: entry.quantity,
    discountPercent: 0,
  }));

/** The amounts of an order: what the cashier was told must be what is kept and sent. */
const amountsOf = (order: PosOrder) => ({
  number: order.number,
  subTotal: order.subTotal,
  taxAmount: order.taxAmount,
  total: order.total,
  lines: order.lines.map((line) => [
    line.name,
    line.quantity,
    line.unitPrice,
    line.netAmount,
    line.grossAmount,
  ]),
  payments: order.payments,
});

/** One till page on the device: what it holds in memory is lost on a crash or a reload. */
class TillPage {
  openSales: OpenSales;
  bootstrap: PosBootstrap | null = null;

  constructor(
    private readonly service: FakeService,
    private readonly newId: () => string,
  ) {
    this.openSales = startOpenSales({ id: newId(), now: "", cashierName: null });
  }

  async load(): Promise<void> {
    await closePosDatabase();
    const device = getPosDevice();
    const stored = await cacheGet<OpenSales>(queue.OPEN_SALES_KEY);
    this.openSales = stored?.sales.length
      ? stored
      : startOpenSales({ id: this.newId(), now: "", cashierName: null });
    if (!device) return;
    const deviceNumber = this.service.pairings.get(device.secret) ?? this.bootstrap?.deviceNumber ?? 1;
    const lastSequence = this.service.online
      ? this.service.lastSequence(device.secret)
      : (this.bootstrap?.lastSequence ?? 0);
    this.bootstrap = bootstrapSchema.parse({
      register: { id: 1, code: "R1", name: "Front", settings: {}, receiptInvoiceUrl: null },
      pricing: { priceIncludesTax: true, lineDiscountScope: "perUnit" },
      deviceNumber,
      lastSequence,
      openShift: { id: 1 },
    });
    setPosSequence(Math.max(getPosSequence(), lastSequence));
  }

  /** Completes the active sale; answers the order the cashier is shown. */
  async complete(refund: boolean): Promise<PosOrder> {
    const { order, openSales } = await checkoutSale(
      {
        lines: activeSale(this.openSales).lines,
        payments: [{ method: "cash", amount: 0 }],
        refund: refund ? { approval: "manager" } : null,
      },
      {
        bootstrap: this.bootstrap,
        openSales: this.openSales,
        cashierId: 1,
        cashierName: "Mia",
        newId: this.newId,
        now: () => "2026-01-01T10:00:00.000Z",
      },
    );
    this.openSales = openSales;
    return order;
  }

  /** As the engine does: every change of the open sales is stored. */
  async setCart(lines: CartLine[]): Promise<void> {
    this.openSales = updateActiveSale(this.openSales, (sale) => ({ ...sale, lines }));
    this.openSales = (await queue.storeOpenSales(this.openSales)) as OpenSales;
  }

  sync(refused: Set<string>) {
    return runOrderSync({
      currentDevice: getPosDevice,
      onAuthError: () => undefined,
      refusedPairings: refused,
      send: this.service.send,
    });
  }
}

async function runScenario(commands: Command[]): Promise<void> {
  await closePosDatabase();
  globalThis.indexedDB = new IDBFactory();
  Object.assign(disk, { writes: 0, crashAt: Infinity, dead: false });
  disk.live.clear();
  window.localStorage.clear();
  let ids = 0;
  const newId = () => `id-${(ids += 1)}`;
  const service = new FakeService();
  let pairingCount = 1;
  const pairUp = () => {
    const device: PosDevice = { secret: `pairing-${pairingCount}`, registerCode: "R1", deviceLabel: null };
    service.pairings.set(device.secret, pairingCount);
    pairingCount += 1;
    setPosDevice(device);
  };
  pairUp();
  const page = new TillPage(service, newId);
  await page.load();
  const refused = new Set<string>();
  /** Carts by marker: the order the cashier was shown (null while not reported), and whether it is refused. */
  const carts = new Map<string, { shown: PosOrder | null; refuse: boolean }>();
  let cartCount = 0;

  /** The page died: everything in memory is gone, the device's storage is what committed. */
  const restart = async () => {
    crashNow();
    disk.dead = false;
    await page.load();
  };

  const plan = (crash: CrashPlan) => {
    disk.crashAt = crash.kind === "write" ? disk.writes + crash.at : Infinity;
  };

  /** A step that may die: a crash ends it, and the page starts again. */
  const step = async (crash: CrashPlan, body: () => Promise<void>) => {
    plan(crash);
    try {
      await body();
      // Killed the moment the step has answered, before anything else runs.
      if (crash.kind === "after") crashNow();
    } catch (error) {
      // The page died: whatever its code made of the crash, it ends the step.
      if (!(error instanceof Crash) && !disk.dead) throw error;
    }
    disk.crashAt = Infinity;
    if (disk.dead) await restart();
  };

  const completeLeftovers = async () => {
    for (const sale of page.openSales.sales.filter((entry) => entry.lines.length > 0)) {
      page.openSales = switchSale(page.openSales, sale.id);
      const marker = sale.lines[0]?.name ?? "";
      const shown = await page.complete(false);
      carts.set(marker, { refuse: carts.get(marker)?.refuse ?? false, shown });
    }
  };

  for (const next of commands) {
    if (next.kind === "sell") {
      await completeLeftovers();
      cartCount += 1;
      const marker = `cart-${cartCount}${next.refuse ? "-refuse" : ""}`;
      carts.set(marker, { shown: null, refuse: next.refuse });
      await step(next.crash, async () => {
        await page.setCart(cartLines(marker, next.items));
        const shown = await page.complete(next.refund);
        carts.set(marker, { shown, refuse: next.refuse });
      });
      const landed = (await queue.listQueuedOrders()).filter(
        (entry) => entry.order.lines[0]?.name === marker,
      );
      const stillOpen = page.openSales.sales.some((sale) => sale.lines[0]?.name === marker);
      // Both or neither: a checkout that landed took its cart with it, one that did not left it open.
      expect(landed.length + (stillOpen ? 1 : 0)).toBeLessThanOrEqual(1);
      if (carts.get(marker)?.shown) expect(landed).toHaveLength(1);
      if (landed[0] && !carts.get(marker)?.shown)
        carts.set(marker, { shown: landed[0].order, refuse: next.refuse });
    } else if (next.kind === "sell-two-pages") {
      // Two pages of the register complete their own carts at the same moment.
      await completeLeftovers();
      const other = new TillPage(service, newId);
      other.bootstrap = page.bootstrap;
      const markers = [page, other].map(() => `cart-${(cartCount += 1)}`);
      await page.setCart(cartLines(markers[0] ?? "", next.items));
      other.openSales = startOpenSales({ id: newId(), now: "", cashierName: null });
      other.openSales = updateActiveSale(other.openSales, (sale) => ({
        ...sale,
        lines: cartLines(markers[1] ?? "", next.items),
      }));
      const shown = await Promise.all([page.complete(false), other.complete(false)]);
      markers.forEach((marker, index) => carts.set(marker, { shown: shown[index] ?? null, refuse: false }));
      await page.load();
    } else if (next.kind === "network") service.online = next.online;
    else if (next.kind === "sync") {
      service.fault = next.fault;
      const second = new TillPage(service, newId);
      await step(next.crash, async () => {
        const runs = next.secondPage ? [page.sync(refused), second.sync(refused)] : [page.sync(refused)];
        const settled = await Promise.allSettled(runs);
        const failed = settled.find((result) => result.status === "rejected");
        if (failed) throw failed.reason;
      });
    } else if (next.kind === "reload") await page.load();
    else {
      if (next.revokeOld) service.pairings.delete(getPosDevice()?.secret ?? "");
      window.localStorage.removeItem("pos.sequence");
      pairUp();
      await page.load();
    }
  }

  service.online = true;
  service.fault = "none";
  await page.load();
  await completeLeftovers();
  await page.sync(refused);

  const queued = await queue.listQueuedOrders();
  // No order twice at the service, and no number used twice.
  const served = service.orders.map((order) => order.clientUuid);
  expect(new Set(served).size).toBe(served.length);
  const byUuid = new Map(
    [...service.orders, ...queued.map((entry) => entry.order)].map((order) => [order.clientUuid, order]),
  );
  const numbers = [...byUuid.values()].map((order) => order.number);
  expect(new Set(numbers).size).toBe(numbers.length);
  const revoked = (entry: (typeof queued)[number] | undefined) =>
    entry?.device !== undefined && !service.pairings.has(entry.device.secret);
  for (const [marker, cart] of carts) {
    if (!cart.shown) continue;
    const atService = service.orders.filter((order) => order.lines[0]?.name === marker);
    const local = queued.find((entry) => entry.order.lines[0]?.name === marker);
    // Amounts, lines and number as the cashier was shown them, wherever the order now is.
    for (const kept of [...atService, ...(local ? [local.order] : [])])
      expect(amountsOf(kept)).toEqual(amountsOf(cart.shown));
    if (cart.refuse) {
      expect(atService).toHaveLength(0);
      // Refused, or still waiting under a pairing the service no longer takes.
      expect(local?.state === "rejected" || revoked(local)).toBe(true);
      if (local?.state === "rejected") expect(local.reason).toBe("Refused for the test.");
    } else if (atService.length === 0) {
      // Only an order of a revoked pairing may stay behind, and it is kept.
      expect(revoked(local)).toBe(true);
    } else {
      expect(atService).toHaveLength(1);
      // Kept only when its answer was lost and its pairing has since been revoked.
      if (local) expect(revoked(local)).toBe(true);
    }
  }
}

// Enough sequences to catch a queue that reports a sale before it is written, or changes its
// amounts, in a few seconds; POS_PROPERTY_RUNS=10000 for the long run (make till-property).
// A failure prints its seed and path: POS_PROPERTY_SEED and POS_PROPERTY_PATH replay it.
const runs = Number(process.env.POS_PROPERTY_RUNS ?? 120);
const seed = process.env.POS_PROPERTY_SEED ? Number(process.env.POS_PROPERTY_SEED) : undefined;
const path = process.env.POS_PROPERTY_PATH || undefined;

const oneItem = [{ cents: 1250, quantity: 1, tax: 19 }];
/**
 * Tried first in every run: a sale killed at each of its writes in turn, its order synced away,
 * then the next sale. A kill between the commit and the device's own note of the number leaves
 * only what the commit recorded to keep the next sale from taking that number again.
 */
const examples: [Command[]][] = Array.from({ length: 8 }, (_, index) => [
  [
    { kind: "sell", refund: false, refuse: false, items: oneItem, crash: { kind: "write", at: index + 1 } },
    { kind: "sync", fault: "none", secondPage: false, crash: { kind: "none" } },
    { kind: "sell", refund: false, refuse: false, items: oneItem, crash: { kind: "none" } },
  ],
]);

describe("the till's order queue under crashes, faults and re-pairing", () => {
  it("loses, doubles and changes no sale", async () => {
    await fc.assert(fc.asyncProperty(fc.array(command, { maxLength: 12 }), runScenario), {
      numRuns: runs,
      examples,
      ...(seed === undefined ? {} : { seed }),
      ...(path ? { path, endOnFailure: true } : {}),
    });
  }, 3_600_000);
});
