import { openPosDatabase, storageErrorOf } from "./posDatabase";

export async function cachePut(key: string, value: unknown): Promise<void> {
  const db = await openPosDatabase();
  try {
    await db.put("cache", value, key);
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
export async function cachePutQuietly(key: string, value: unknown): Promise<void> {
  await cachePut(key, value).catch(() => undefined);
}

/** A cache read whose failure reads as missing. */
export async function cacheGetQuietly<T = unknown>(key: string): Promise<T | null> {
  return cacheGet<T>(key).catch(() => null);
}
