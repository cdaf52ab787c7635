import { openPosDatabase, storageErrorOf } from "./posDatabase";
import { ensureRoomToStore } from "./storageRoom";

/** Roughly what the value takes on the disk. */
function sizeOf(value: unknown): number {
  if (value instanceof Blob) return value.size;
  try {
    return JSON.stringify(value)?.length ?? 0;
  } catch {
    return 0;
  }
}

/**
 * Stores the value under the key. `durable` resolves only once the browser wrote it to the disk:
 * for what the till needs to sell offline after a crash (the register, its open shift, the
 * products), which the cashier may rely on as soon as it is shown. On a disk without room for it
 * the write is refused before the database is touched, and the value stored before stays.
 */
export async function cachePut(key: string, value: unknown, durable = false): Promise<void> {
  await ensureRoomToStore(sizeOf(value));
  const db = await openPosDatabase();
  try {
    const tx = db.transaction("cache", "readwrite", { durability: durable ? "strict" : "default" });
    tx.done.catch(() => undefined);
    tx.store.put(value, key).catch(() => undefined);
    await tx.done;
  } catch (error) {
    throw storageErrorOf(error);
  }
}

export async function cacheGet<T = unknown>(key: string): Promise<T | null> {
  const db = await openPosDatabase();
  try {
    return ((await db.get("cache", key)) ?? null) as T | null;
  } catch (error) {
    throw storageErrorOf(error);
  }
}

/** A cache write whose failure never stops the till. */
export async function cachePutQuietly(key: string, value: unknown, durable = false): Promise<void> {
  await cachePut(key, value, durable).catch(() => undefined);
}

/** A cache read whose failure reads as missing. */
export async function cacheGetQuietly<T = unknown>(key: string): Promise<T | null> {
  return cacheGet<T>(key).catch(() => null);
}
