import "fake-indexeddb/auto";
import { IDBFactory } from "fake-indexeddb";
import fc from "fast-check";
import { describe, expect, it, vi } from "vitest";
import type { CartLine } from "../arithmetic/cartLine";
import type { PosOrder } from "../protocol/posOrder";
import { TillAuthError, TillHttpError, TillOfflineError } from "../protocol/tillErrors";
import { bootstrapSchema, type PosBootstrap, type SyncResult } from "../protocol/tillSchemas";
import { cacheGet, cachePut } from "../queue/posCache";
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

/** Where the next checkout stops as if the page died: before its transaction, or right after it. */
const crash = { at: "none" as "none" | "before" | "after" };
class Crash extends Error {}

vi.mock("../queue/orderQueue", async (original) => {
  const real = await original<typeof queue>();
  return {
    ...real,
    commitCompletedSale: async (sale: Parameters<typeof real.commitCompletedSale>[0]) => {
      const at = crash.at;
      crash.at = "none";
      if (at === "before") throw new Crash();
      await real.commitCompletedSale(sale);
      if (at === "after") throw new Crash();
    },
  };
});

type Fault = "none" | "500" | "hang" | "lost" | "partial" | "crash";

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
      this.orders.push(order);
      return { clientUuid: order.clientUuid, status: "accepted" };
    });
    if (fault === "lost") throw new TillOfflineError();
    if (fault === "crash") throw new Crash();
    return { results };
  };
}

type Command =
  | { kind: "sell"; refund: boolean; refuse: boolean; crash: "none" | "before" | "after" }
  | { kind: "network"; online: boolean }
  | { kind: "sync"; fault: Fault; secondPage: boolean }
  | { kind: "reload" }
  | { kind: "repair"; revokeOld: boolean };

const command: fc.Arbitrary<Command> = fc.oneof(
  {
    weight: 4,
    arbitrary: fc.record({
      kind: fc.constant("sell" as const),
      refund: fc.boolean(),
      refuse: fc.boolean().map((b) => b && Math.random() < 0.3),
      crash: fc.constantFrom("none", "none", "before", "after"),
    }),
  },
  { weight: 1, arbitrary: fc.record({ kind: fc.constant("network" as const), online: fc.boolean() }) },
  {
    weight: 2,
    arbitrary: fc.record({
      kind: fc.constant("sync" as const),
      fault: fc.constantFrom<Fault>("none", "500", "hang", "lost", "partial", "crash"),
      secondPage: fc.boolean(),
    }),
  },
  { weight: 1, arbitrary: fc.record({ kind: fc.constant("reload" as const) }) },
  { weight: 1, arbitrary: fc.record({ kind: fc.constant("repair" as const), revokeOld: fc.boolean() }) },
);

const cartLine = (name: string): CartLine => ({
  productId: 1,
  name,
  ean: null,
  taxCodeId: 1,
  taxPercentage: 7,
  unitPrice: 4.2,
  quantity: 1,
  discountPercent: 0,
});

/** One till page on the device: what it holds in memory is lost on a crash or a reload. */
class TillPage {
  openSales: OpenSales = startOpenSales({ id: crypto.randomUUID(), now: "", cashierName: null });
  bootstrap: PosBootstrap | null = null;

  constructor(private readonly service: FakeService) {}

  async load(): Promise<void> {
    await closePosDatabase();
    const device = getPosDevice();
    const stored = await cacheGet<OpenSales>(queue.OPEN_SALES_KEY);
    this.openSales = stored ?? startOpenSales({ id: crypto.randomUUID(), now: "", cashierName: null });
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

  /** Completes the active sale; true once it is reported complete. */
  async complete(refund: boolean): Promise<boolean> {
    const { order, openSales } = await checkoutSale(
      {
        lines: activeSale(this.openSales).lines,
        payments: [{ method: "cash", amount: 0 }],
        refund: refund ? { approval: "manager" } : null,
      },
      { bootstrap: this.bootstrap, openSales: this.openSales, cashierId: 1, cashierName: "Mia" },
    );
    this.openSales = openSales;
    return order.clientUuid !== "";
  }

  /** As the engine does: every change of the open sales is stored. */
  async setCart(name: string): Promise<void> {
    this.openSales = updateActiveSale(this.openSales, (sale) => ({ ...sale, lines: [cartLine(name)] }));
    await cachePut(queue.OPEN_SALES_KEY, this.openSales);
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
  window.localStorage.clear();
  crash.at = "none";
  const service = new FakeService();
  let pairingCount = 1;
  const pairUp = () => {
    const device: PosDevice = { secret: `pairing-${pairingCount}`, registerCode: "R1", deviceLabel: null };
    service.pairings.set(device.secret, pairingCount);
    pairingCount += 1;
    setPosDevice(device);
  };
  pairUp();
  const page = new TillPage(service);
  await page.load();
  const refused = new Set<string>();
  /** Carts by marker: reported complete, or crashed in checkout. */
  const carts = new Map<string, { reported: boolean; refuse: boolean }>();
  let cartCount = 0;

  const completeLeftovers = async () => {
    for (const sale of page.openSales.sales.filter((entry) => entry.lines.length > 0)) {
      page.openSales = switchSale(page.openSales, sale.id);
      const marker = sale.lines[0]?.name ?? "";
      if (await page.complete(false))
        carts.set(marker, { ...(carts.get(marker) ?? { refuse: false }), reported: true });
    }
  };

  for (const step of commands) {
    if (step.kind === "sell") {
      await completeLeftovers();
      cartCount += 1;
      const marker = `cart-${cartCount}${step.refuse ? "-refuse" : ""}`;
      await page.setCart(marker);
      carts.set(marker, { reported: false, refuse: step.refuse });
      crash.at = step.crash;
      try {
        await page.complete(step.refund);
        carts.set(marker, { reported: true, refuse: step.refuse });
      } catch (error) {
        if (!(error instanceof Crash)) throw error;
        await page.load();
        const landed = (await queue.listQueuedOrders()).some(
          (entry) => entry.order.lines[0]?.name === marker,
        );
        const stillOpen = page.openSales.sales.some((sale) => sale.lines[0]?.name === marker);
        // Both or neither: a landed checkout took its cart with it.
        expect(landed).toBe(!stillOpen);
        if (landed) carts.set(marker, { reported: true, refuse: step.refuse });
      }
    } else if (step.kind === "network") service.online = step.online;
    else if (step.kind === "sync") {
      service.fault = step.fault;
      const second = new TillPage(service);
      const runs = step.secondPage ? [page.sync(refused), second.sync(refused)] : [page.sync(refused)];
      const settled = await Promise.allSettled(runs);
      if (settled.some((result) => result.status === "rejected")) await page.load();
    } else if (step.kind === "reload") await page.load();
    else {
      if (step.revokeOld) service.pairings.delete(getPosDevice()?.secret ?? "");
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
  const atService = service.orders.map((order) => order.lines[0]?.name ?? "");
  const kept = queued.map((entry) => entry.order.lines[0]?.name ?? "");
  // No order twice at the service, and no number used twice.
  expect(new Set(atService).size).toBe(atService.length);
  const byUuid = new Map(
    [...service.orders, ...queued.map((entry) => entry.order)].map((order) => [order.clientUuid, order]),
  );
  const numbers = [...byUuid.values()].map((order) => order.number);
  expect(new Set(numbers).size).toBe(numbers.length);
  for (const [marker, cart] of carts) {
    if (!cart.reported) continue;
    const served = atService.filter((name) => name === marker).length;
    const local = queued.find((entry) => entry.order.lines[0]?.name === marker);
    if (cart.refuse) {
      expect(served).toBe(0);
      // Refused, or still waiting under a pairing the service no longer takes.
      expect(
        local?.state === "rejected" || (local?.device && !service.pairings.has(local.device.secret)),
      ).toBe(true);
      if (local?.state === "rejected") expect(local.reason).toBe("Refused for the test.");
    } else if (served === 0) {
      // Only an order of a revoked pairing may stay behind, and it is kept.
      expect(local?.device && !service.pairings.has(local.device.secret)).toBe(true);
    } else {
      expect(served).toBe(1);
      // Kept only when its answer was lost and its pairing has since been revoked.
      if (kept.includes(marker))
        expect(local?.device && !service.pairings.has(local.device.secret)).toBe(true);
    }
  }
}

// A few seconds by default; POS_PROPERTY_RUNS=10000 (or more) for the long run.
const runs = Number(process.env.POS_PROPERTY_RUNS ?? 300);

describe("the till's order queue under crashes, faults and re-pairing", () => {
  it("loses and duplicates no sale", async () => {
    await fc.assert(fc.asyncProperty(fc.array(command, { maxLength: 10 }), runScenario), { numRuns: runs });
  }, 3_600_000);
});
