import type { PosOrder } from "../protocol/posOrder";
import type { PosDevice } from "../till/tillDevice";
import { openPosDatabase, storageErrorOf, type QueuedOrder } from "./posDatabase";

export const OPEN_SALES_KEY = "open-sales";

/** The cache key of the highest sequence used under an order-number prefix ("R1-3"). */
export const sequenceKey = (prefix: string) => `sequence:${prefix}`;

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
  const db = await openPosDatabase();
  try {
    await db.add("orders", entryOf(order, device));
  } catch (error) {
    throw storageErrorOf(error);
  }
}

export type CompletedSale = {
  order: PosOrder;
  device: PosDevice | null;
  /** The open sales without the one that was paid. */
  openSales: unknown;
  /** Number prefix and sequence the order used. */
  sequence: { prefix: string; value: number };
};

/**
 * Records a paid sale in one transaction: the queue entry, the open sales without it and the
 * sequence used. Either all three land or none does, and it resolves only once the browser has
 * written them durably, so a crash can neither sell the cart twice nor reuse the number.
 */
export async function commitCompletedSale(sale: CompletedSale): Promise<void> {
  const db = await openPosDatabase();
  try {
    const tx = db.transaction(["orders", "cache"], "readwrite", { durability: "strict" });
    const orders = tx.objectStore("orders");
    const cache = tx.objectStore("cache");
    const key = sequenceKey(sale.sequence.prefix);
    const recorded = await cache.get(key);
    const highest = Math.max(typeof recorded === "number" ? recorded : 0, sale.sequence.value);
    // A failed write aborts the transaction: its error is the one `done` gives.
    for (const write of [
      orders.add(entryOf(sale.order, sale.device)),
      cache.put(sale.openSales, OPEN_SALES_KEY),
      cache.put(highest, key),
    ])
      write.catch(() => undefined);
    await tx.done;
  } catch (error) {
    throw storageErrorOf(error);
  }
}

/** The highest sequence recorded or queued under the prefix; 0 when none. */
export async function highestLocalSequence(prefix: string): Promise<number> {
  const db = await openPosDatabase();
  try {
    const tx = db.transaction(["orders", "cache"], "readonly");
    const recorded = await tx.objectStore("cache").get(sequenceKey(prefix));
    const queued = await tx.objectStore("orders").getAll();
    await tx.done;
    let highest = typeof recorded === "number" ? recorded : 0;
    for (const entry of queued) {
      const match = /^(.*)-(\d+)$/.exec(entry.order.number);
      if (match?.[1] === prefix) highest = Math.max(highest, Number(match[2]));
    }
    return highest;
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

export async function forgetQueuedOrders(clientUuids: string[]): Promise<void> {
  if (clientUuids.length === 0) return;
  const db = await openPosDatabase();
  try {
    const tx = db.transaction("orders", "readwrite");
    await Promise.all([...clientUuids.map((uuid) => tx.store.delete(uuid)), tx.done]);
  } catch (error) {
    throw storageErrorOf(error);
  }
}

export async function markOrderRejected(clientUuid: string, reason: string): Promise<void> {
  const db = await openPosDatabase();
  try {
    const tx = db.transaction("orders", "readwrite");
    const entry = await tx.store.get(clientUuid);
    if (entry) await tx.store.put({ ...entry, state: "rejected", reason });
    await tx.done;
  } catch (error) {
    throw storageErrorOf(error);
  }
}
