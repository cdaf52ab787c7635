// The till's engine modules, bundled on their own for the end-to-end specs, which drive them in a
// page of the built client against the local service until the sale screen uses them.
import { deleteDB, openDB } from "idb";
import { cartLineFromProduct } from "../../src/pos/arithmetic/cartLine";
import { checkoutSale } from "../../src/pos/engine/checkout";
import {
  activeSale,
  newSale,
  startOpenSales,
  switchSale,
  updateActiveSale,
  type OpenSales,
} from "../../src/pos/engine/openSales";
import { tillApi } from "../../src/pos/protocol/tillApi";
import { pairDevice } from "../../src/pos/protocol/tillRequest";
import type { PosBootstrap } from "../../src/pos/protocol/tillSchemas";
import { cacheGet, cachePut } from "../../src/pos/queue/posCache";
import { listQueuedOrders, OPEN_SALES_KEY } from "../../src/pos/queue/orderQueue";
import { runOrderSync } from "../../src/pos/queue/syncRunner";
import { getPosDevice, setPosDevice, setPosSession } from "../../src/pos/till/tillDevice";

/** A failure as the specs compare it: its kind, message and code. */
function failure(error: unknown) {
  const record = error as { name?: string; message?: string; code?: string };
  return {
    error: record.name ?? "Error",
    message: record.message ?? String(error),
    code: record.code ?? null,
  };
}

async function attempt<T>(call: () => Promise<T>): Promise<T | ReturnType<typeof failure>> {
  try {
    return await call();
  } catch (error) {
    return failure(error);
  }
}

const newOrigin = () => ({
  id: crypto.randomUUID(),
  now: new Date().toISOString(),
  cashierName: "Mia Cashier",
});

/**
 * The receipt address that names the open sale an order was made from, so that a run which kills
 * the page can follow each cart to its order.
 */
const cartAddress = (cart: string) => `${cart}@carts.kestrane.test`;
const cartOf = (receiptEmail: string | undefined) =>
  receiptEmail?.replace(/@carts\.kestrane\.test$/, "") ?? "";

/** Cart lines of the named products of the service's catalogue. */
async function cartLinesOf(names: string[]) {
  const catalog = await tillApi.catalog();
  return names.map((name) => {
    const product = catalog.products.find((entry) => entry.name === name);
    if (!product) throw new Error(`no product ${name}`);
    return cartLineFromProduct(product);
  });
}

const till = {
  pair: (code: string) =>
    attempt(async () => {
      const answer = await pairDevice(code);
      setPosDevice({
        secret: answer.secret,
        registerCode: answer.registerCode,
        deviceLabel: answer.device.label,
      });
      return answer.registerCode;
    }),
  bootstrap: () =>
    attempt(async () => {
      const bootstrap = await tillApi.bootstrap();
      await cachePut("bootstrap", bootstrap);
      return bootstrap;
    }),
  signInAndOpen: (pin: string) =>
    attempt(async () => {
      const answer = await tillApi.signIn(1, pin);
      setPosSession({
        token: answer.token,
        cashierId: answer.cashier.id,
        cashierName: answer.cashier.name,
        expiresOn: answer.expiresOn,
      });
      const shift = await tillApi.openShift(150);
      const bootstrap = (await cacheGet<PosBootstrap>("bootstrap")) ?? (await tillApi.bootstrap());
      await cachePut("bootstrap", { ...bootstrap, openShift: shift });
      return shift.id;
    }),
  /** Puts the named products in the active sale, as the sale screen would. */
  fillCart: (names: string[]) =>
    attempt(async () => {
      const lines = await cartLinesOf(names);
      const current = (await cacheGet<OpenSales>(OPEN_SALES_KEY)) ?? startOpenSales(newOrigin());
      await cachePut(
        OPEN_SALES_KEY,
        updateActiveSale(current, (sale) => ({ ...sale, lines })),
      );
      return lines.length;
    }),
  /** Completes the active sale from the cached records, needing no connection. */
  complete: () =>
    attempt(async () => {
      const bootstrap = await cacheGet<PosBootstrap>("bootstrap");
      const openSales = (await cacheGet<OpenSales>(OPEN_SALES_KEY)) ?? startOpenSales(newOrigin());
      const lines = activeSale(openSales).lines;
      const { order } = await checkoutSale(
        { lines, payments: [{ method: "cash", amount: 0, tendered: null }] },
        { bootstrap, openSales, cashierId: 1, cashierName: "Mia Cashier" },
      );
      return { number: order.number, total: order.total, clientUuid: order.clientUuid };
    }),
  /** Starts a new open sale of the named products (the other open sales stay); answers its id. */
  startCart: (names: string[]) =>
    attempt(async () => {
      const lines = await cartLinesOf(names);
      const current = (await cacheGet<OpenSales>(OPEN_SALES_KEY)) ?? startOpenSales(newOrigin());
      const next = updateActiveSale(newSale(current, newOrigin()), (sale) => ({ ...sale, lines }));
      await cachePut(OPEN_SALES_KEY, next);
      return activeSale(next).id;
    }),
  /** The ids of the open sales that have lines. */
  openCarts: async () =>
    ((await cacheGet<OpenSales>(OPEN_SALES_KEY))?.sales ?? [])
      .filter((sale) => sale.lines.length > 0)
      .map((sale) => sale.id),
  /** Completes the open sale `cart`; its order names the cart (see `cartAddress`). */
  completeCart: (cart: string) =>
    attempt(async () => {
      const bootstrap = await cacheGet<PosBootstrap>("bootstrap");
      const stored = (await cacheGet<OpenSales>(OPEN_SALES_KEY)) ?? startOpenSales(newOrigin());
      const openSales = switchSale(stored, cart);
      if (activeSale(openSales).id !== cart) throw new Error(`no open sale ${cart}`);
      const { order } = await checkoutSale(
        {
          lines: activeSale(openSales).lines,
          payments: [{ method: "cash", amount: 0, tendered: null }],
          receiptEmail: cartAddress(cart),
        },
        { bootstrap, openSales, cashierId: 1, cashierName: "Mia Cashier" },
      );
      return { clientUuid: order.clientUuid, number: order.number, cart };
    }),
  /** The queue's entries with the cart each was made from. */
  queuedCarts: async () =>
    (await listQueuedOrders()).map((entry) => ({
      clientUuid: entry.clientUuid,
      number: entry.order.number,
      cart: cartOf(entry.order.receiptEmail),
      state: entry.state,
      reason: entry.reason,
    })),
  sync: () =>
    attempt(async () => {
      const errors: string[] = [];
      const outcome = await runOrderSync({
        currentDevice: getPosDevice,
        onAuthError: (error) => errors.push(error.code),
        refusedPairings: new Set(),
      });
      return { pending: outcome.pending, online: outcome.online, authErrors: errors };
    }),
  /**
   * Completes `count` sales of the named products one after another, each timed from the checkout
   * until its order is durable on the device (the queue's transaction has completed). Nothing is sent.
   */
  timeCompletes: (count: number, names: string[]) =>
    attempt(async () => {
      const lines = await cartLinesOf(names);
      const bootstrap = await cacheGet<PosBootstrap>("bootstrap");
      const times: number[] = [];
      for (let index = 0; index < count; index += 1) {
        const current = (await cacheGet<OpenSales>(OPEN_SALES_KEY)) ?? startOpenSales(newOrigin());
        const openSales = updateActiveSale(current, (sale) => ({ ...sale, lines }));
        await cachePut(OPEN_SALES_KEY, openSales);
        const started = performance.now();
        await checkoutSale(
          { lines, payments: [{ method: "cash", amount: 0, tendered: null }] },
          { bootstrap, openSales, cashierId: 1, cashierName: "Mia Cashier" },
        );
        times.push(performance.now() - started);
      }
      return times;
    }),
  /**
   * The same number of bare IndexedDB writes of a queued order, strict like the till's, into a
   * database of their own that grows as the queue does: what the checkout is measured against.
   */
  timeBareWrites: (count: number) =>
    attempt(async () => {
      const [entry] = await listQueuedOrders();
      if (!entry) throw new Error("nothing queued to copy");
      const name = `kestrane-bench-bare-${Date.now()}`;
      const db = await openDB(name, 1, {
        upgrade: (database) => database.createObjectStore("orders", { keyPath: "clientUuid" }),
      });
      const times: number[] = [];
      for (let index = 0; index < count; index += 1) {
        const started = performance.now();
        const tx = db.transaction("orders", "readwrite", { durability: "strict" });
        void tx.store.put({ ...entry, clientUuid: `bare-${index}` });
        await tx.done;
        times.push(performance.now() - started);
      }
      db.close();
      await deleteDB(name);
      return times;
    }),
  /** Sends everything queued, as many syncs as it takes; answers the time and what is left. */
  timeSyncAll: () =>
    attempt(async () => {
      const started = performance.now();
      let pending = Infinity;
      for (let round = 0; round < 100 && pending > 0; round += 1) {
        const outcome = await runOrderSync({
          currentDevice: getPosDevice,
          onAuthError: () => {},
          refusedPairings: new Set(),
        });
        if (!outcome.online || outcome.pending >= pending) {
          pending = outcome.pending;
          break;
        }
        pending = outcome.pending;
      }
      return { ms: performance.now() - started, pending };
    }),
  queued: async () =>
    (await listQueuedOrders()).map((entry) => ({ number: entry.order.number, state: entry.state })),
  openSaleLines: async () =>
    activeSale((await cacheGet<OpenSales>(OPEN_SALES_KEY)) ?? startOpenSales(newOrigin())).lines.length,
};

export type TillHarness = typeof till;

declare global {
  // Global augmentation of the browser's window needs an interface.
  // eslint-disable-next-line @typescript-eslint/consistent-type-definitions
  interface Window {
    kestraneTill: TillHarness;
  }
}

window.kestraneTill = till;
