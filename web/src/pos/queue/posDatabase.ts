import { openDB, type DBSchema, type IDBPDatabase } from "idb";
import type { PosOrder } from "../protocol/posOrder";
import type { PosDevice } from "../till/tillDevice";

export const POS_DATABASE = "kestrane-pos";
/** Version 2 adds the index of order numbers; every version keeps what the earlier ones stored. */
export const POS_DATABASE_VERSION = 2;

/** One order waiting on the device for the service. */
export type QueuedOrder = {
  clientUuid: string;
  order: PosOrder;
  state: "pending" | "rejected";
  reason: string | null;
  queuedAt: string;
  /** The pairing the order was sold under: it is sent under this one, whatever pairing is current. */
  device?: PosDevice;
};

export type PosSchema = DBSchema & {
  orders: { key: string; value: QueuedOrder; indexes: { number: string } };
  cache: { key: string; value: unknown };
};

export type PosDatabase = IDBPDatabase<PosSchema>;

/** A storage failure, with the browser's message where it gave one. */
export class PosStorageError extends Error {
  constructor(message = "POS storage failed.") {
    super(message);
    this.name = "PosStorageError";
  }
}

/** The browser refused a write for lack of room, or closed the connection under it. */
export function isStorageShortage(error: unknown): boolean {
  const name = (error as { name?: unknown } | null)?.name;
  return name === "QuotaExceededError" || name === "InvalidStateError" || name === "UnknownError";
}

export function storageErrorOf(error: unknown): PosStorageError {
  if (error instanceof PosStorageError) return error;
  // A DOMException need not be an Error in every browser: its message is read all the same.
  const text = (error as { message?: unknown } | null)?.message;
  return new PosStorageError(typeof text === "string" && text !== "" ? text : undefined);
}

let opening: Promise<PosDatabase> | null = null;
let persistenceAsked = false;

async function askToPersist(): Promise<void> {
  try {
    const storage = navigator.storage;
    if (!storage?.persist) return;
    if (await storage.persisted?.()) return;
    await storage.persist();
  } catch {
    // A refusal only means the browser may clear the site's storage under pressure.
  }
}

/**
 * The till's database, opened once per page. Later versions only add stores: nothing the till
 * keeps here (above all the queue) is ever dropped by an upgrade, a sign-out or forgetting the device.
 */
export function openPosDatabase(): Promise<PosDatabase> {
  if (opening) return opening;
  const attempt = (async () => {
    if (!persistenceAsked) {
      persistenceAsked = true;
      await askToPersist();
    }
    try {
      return await openDB<PosSchema>(POS_DATABASE, POS_DATABASE_VERSION, {
        upgrade(db, _oldVersion, _newVersion, tx) {
          const orders = db.objectStoreNames.contains("orders")
            ? tx.objectStore("orders")
            : db.createObjectStore("orders", { keyPath: "clientUuid" });
          // The highest number under a prefix is found without reading the whole queue.
          if (!orders.indexNames.contains("number")) orders.createIndex("number", "order.number");
          if (!db.objectStoreNames.contains("cache")) db.createObjectStore("cache");
        },
        // Another page of this device opens a newer version: this one lets go, and opens again.
        blocking() {
          void closePosDatabase();
        },
        // The browser closed the connection (storage trouble): the next call opens it again.
        terminated() {
          if (opening === attempt) opening = null;
        },
      });
    } catch {
      throw new PosStorageError("The POS could not open its storage.");
    }
  })();
  opening = attempt;
  attempt.catch(() => {
    if (opening === attempt) opening = null;
  });
  return attempt;
}

/** Closes the shared handle; the next call opens the database again (a reload, in tests). */
export async function closePosDatabase(): Promise<void> {
  const current = opening;
  opening = null;
  if (current) (await current.catch(() => null))?.close();
}
