import type { PosOrder } from "../protocol/posOrder";
import type { PosDevice } from "../till/tillDevice";
import {
  closePosDatabase,
  isStorageShortage,
  openPosDatabase,
  storageErrorOf,
  type QueuedOrder,
} from "./posDatabase";
import { dropProductPictures } from "./productImages";
import { ensureRoomToStore } from "./storageRoom";

export const OPEN_SALES_KEY = "open-sales";

/** The cache key of the highest sequence used under an order-number prefix ("R1-3"). */
export const sequenceKey = (prefix: string) => `sequence:${prefix}`;

/**
 * A transaction whose end is awaited only on the path that gets there: when a request fails
 * first, its abort is not also reported as an unhandled failure.
 */
function settled(tx: { done: Promise<void> }): void {
  tx.done.catch(() => undefined);
}

/** A request whose failure is reported by its transaction's end. */
function quiet(request: Promise<unknown>): void {
  request.catch(() => undefined);
}

function entryOf(order: PosOrder, device: PosDevice | null): QueuedOrder {
  return {
    clientUuid: order.clientUuid,
    order,
    state: "pending",
    reason: null,
    queuedAt: new Date().toISOString(),
    ...(device ? { device } : {}),
  };
}

export async function queueOrder(order: PosOrder, device: PosDevice | null = null): Promise<void> {
  await ensureRoomToStore();
  const db = await openPosDatabase();
  try {
    await db.add("orders", entryOf(order, device));
  } catch (error) {
    throw storageErrorOf(error);
  }
}

/** The channel on which the pages of this device say that the stored open sales changed. */
export function openSalesChannel(): BroadcastChannel | null {
  return typeof BroadcastChannel === "undefined" ? null : new BroadcastChannel("kestrane-pos-open-sales");
}

export const PAID_SALES_KEY = "paid-sales";
/** How many paid open-sale ids are remembered, so that no page of the device pays one again. */
export const PAID_SALES_KEPT = 200;

/** Thrown when the open sale being paid was paid already (on another page of this register). */
export class AlreadyPaidError extends Error {
  constructor() {
    super("This sale was already paid on another page of this register.");
    this.name = "AlreadyPaidError";
  }
}

type OpenSalesLike = { sales: { id: string; lines: unknown[] }[]; activeId: string | null };

export type CompletedSale = {
  /** Builds the order under the sequence it takes; called inside the transaction, at once. */
  build: (sequence: number) => PosOrder;
  device: PosDevice | null;
  /** Number prefix ("R1-3") and the sequence the order must exceed (the device's and the service's). */
  sequence: { prefix: string; floor: number };
  /** The open sale being paid, or null for a return that leaves the open sales as they are. */
  paidSaleId: string | null;
  /** The open sales without the one that was paid; null leaves the stored ones untouched. */
  openSales: OpenSalesLike | null;
};

const byPrefix = (prefix: string) => IDBKeyRange.bound(`${prefix}-`, `${prefix}-\uffff`);
const sequenceOf = (number: string | undefined) => Number(/-(\d+)$/.exec(number ?? "")?.[1] ?? 0);

/** Sales another page added to the stored open sales stay; paid ones never come back. */
function mergedOpenSales(mine: OpenSalesLike, stored: unknown, paid: Set<string>): OpenSalesLike {
  const known = new Set(mine.sales.map((sale) => sale.id));
  const others =
    stored && typeof stored === "object" && Array.isArray((stored as OpenSalesLike).sales)
      ? (stored as OpenSalesLike).sales.filter(
          (sale) => !known.has(sale.id) && !paid.has(sale.id) && sale.lines.length > 0,
        )
      : [];
  return { ...mine, sales: [...mine.sales.filter((sale) => !paid.has(sale.id)), ...others] };
}

/**
 * Records a paid sale in one transaction: it takes the next number (above every number of the
 * prefix this device recorded, so two pages of one register never share one), writes the queue
 * entry, the open sales without the paid one and the sequence used, and marks the open sale paid
 * so that no page pays it again. Either all of it lands or none does, and it resolves only once
 * the browser has written it durably. Its time does not grow with the queue's length. It is not
 * tried at all when the disk has no room for it (a refused write would cost the whole queue).
 */
export async function commitCompletedSale(sale: CompletedSale): Promise<PosOrder> {
  await ensureRoomToStore();
  try {
    return await commitOnce(sale);
  } catch (error) {
    // Short of room, or the browser closed the connection: pictures go first, then one more try
    // on a fresh connection. Nothing of the failed try landed, so the sale cannot land twice.
    if (!isStorageShortage(error)) throw error instanceof AlreadyPaidError ? error : storageErrorOf(error);
    await dropProductPictures();
    await closePosDatabase();
    try {
      return await commitOnce(sale);
    } catch (again) {
      throw again instanceof AlreadyPaidError ? again : storageErrorOf(again);
    }
  }
}

async function commitOnce(sale: CompletedSale): Promise<PosOrder> {
  const db = await openPosDatabase();
  let order: PosOrder | null = null;
  try {
    const tx = db.transaction(["orders", "cache"], "readwrite", { durability: "strict" });
    settled(tx);
    const orders = tx.objectStore("orders");
    const cache = tx.objectStore("cache");
    const key = sequenceKey(sale.sequence.prefix);
    const [recorded, newest, paidList, storedSales] = await Promise.all([
      cache.get(key),
      orders.index("number").openCursor(byPrefix(sale.sequence.prefix), "prev"),
      cache.get(PAID_SALES_KEY),
      cache.get(OPEN_SALES_KEY),
    ]);
    const paid = new Set(Array.isArray(paidList) ? (paidList as string[]) : []);
    if (sale.paidSaleId !== null && paid.has(sale.paidSaleId)) {
      tx.abort();
      throw new AlreadyPaidError();
    }
    const sequence =
      Math.max(
        typeof recorded === "number" ? recorded : 0,
        sequenceOf(newest?.value.order.number),
        sale.sequence.floor,
      ) + 1;
    order = sale.build(sequence);
    // A failed write aborts the transaction: its error is the one `done` gives.
    quiet(orders.add(entryOf(order, sale.device)));
    quiet(cache.put(sequence, key));
    if (sale.paidSaleId !== null) {
      paid.add(sale.paidSaleId);
      quiet(cache.put([...paid].slice(-PAID_SALES_KEPT), PAID_SALES_KEY));
    }
    if (sale.openSales) quiet(cache.put(mergedOpenSales(sale.openSales, storedSales, paid), OPEN_SALES_KEY));
    await tx.done;
  } catch (error) {
    if (error instanceof AlreadyPaidError) throw error;
    if (isStorageShortage(error) || isStorageShortage((error as { cause?: unknown })?.cause)) throw error;
    throw storageErrorOf(error);
  }
  return order;
}

/**
 * Stores the open sales of a page, leaving out any sale already paid (on this page or another):
 * a page that has not heard of a payment yet cannot write the paid cart back.
 */
export async function storeOpenSales(openSales: OpenSalesLike): Promise<OpenSalesLike> {
  await ensureRoomToStore();
  const db = await openPosDatabase();
  try {
    const tx = db.transaction("cache", "readwrite");
    settled(tx);
    const paidList = await tx.store.get(PAID_SALES_KEY);
    const paid = new Set(Array.isArray(paidList) ? (paidList as string[]) : []);
    const kept = { ...openSales, sales: openSales.sales.filter((sale) => !paid.has(sale.id)) };
    quiet(tx.store.put(kept, OPEN_SALES_KEY));
    await tx.done;
    return kept;
  } catch (error) {
    throw storageErrorOf(error);
  }
}

/** The highest sequence recorded or queued under the prefix; 0 when none. */
export async function highestLocalSequence(prefix: string): Promise<number> {
  const db = await openPosDatabase();
  try {
    const tx = db.transaction(["orders", "cache"], "readonly");
    settled(tx);
    const recorded = await tx.objectStore("cache").get(sequenceKey(prefix));
    const newest = await tx.objectStore("orders").index("number").openCursor(byPrefix(prefix), "prev");
    await tx.done;
    return Math.max(typeof recorded === "number" ? recorded : 0, sequenceOf(newest?.value.order.number));
  } catch (error) {
    throw storageErrorOf(error);
  }
}

/** Every entry, oldest first. */
export async function listQueuedOrders(): Promise<QueuedOrder[]> {
  const db = await openPosDatabase();
  try {
    const entries = await db.getAll("orders");
    return entries.sort((a, b) => (a.queuedAt < b.queuedAt ? -1 : a.queuedAt > b.queuedAt ? 1 : 0));
  } catch (error) {
    throw storageErrorOf(error);
  }
}

/**
 * Deletes the entries. A delete is a write as well: on a disk without room it is refused and the
 * entries stay, to be sent again (the service answers that it has them) once there is room.
 */
export async function forgetQueuedOrders(clientUuids: string[]): Promise<void> {
  if (clientUuids.length === 0) return;
  await ensureRoomToStore();
  const db = await openPosDatabase();
  try {
    const tx = db.transaction("orders", "readwrite");
    settled(tx);
    for (const uuid of clientUuids) quiet(tx.store.delete(uuid));
    await tx.done;
  } catch (error) {
    throw storageErrorOf(error);
  }
}

export async function markOrderRejected(clientUuid: string, reason: string): Promise<void> {
  await ensureRoomToStore();
  const db = await openPosDatabase();
  try {
    const tx = db.transaction("orders", "readwrite");
    settled(tx);
    const entry = await tx.store.get(clientUuid);
    if (entry) await tx.store.put({ ...entry, state: "rejected", reason });
    await tx.done;
  } catch (error) {
    throw storageErrorOf(error);
  }
}
