/**
 * Product pictures are kept in the browser's cache storage, a store of its own apart from the
 * till's database: dropping them frees room without a write to that database.
 */
export const PICTURE_CACHE = "kestrane-pos-pictures";

export async function openPictureCache(): Promise<Cache | null> {
  try {
    return typeof caches === "undefined" ? null : await caches.open(PICTURE_CACHE);
  } catch {
    return null;
  }
}

/** Deletes every picture kept in the cache storage. */
export async function dropPictureCache(): Promise<void> {
  try {
    if (typeof caches !== "undefined") await caches.delete(PICTURE_CACHE);
  } catch {
    // Nothing to free.
  }
}
