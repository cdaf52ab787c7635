import { fetchProductImage } from "../protocol/tillRequest";
import type { TillProduct } from "../protocol/tillSchemas";
import { cacheGetQuietly, cachePutQuietly } from "./posCache";
import { openPosDatabase } from "./posDatabase";
import { dropPictureCache, openPictureCache } from "./pictureCache";
import { ensureRoomToStore } from "./storageRoom";

/**
 * Pictures are kept apart from the till's database, in the browser's cache storage, and at most
 * `PICTURES_KEPT` of them (the oldest go first): filling the disk with pictures must never cost
 * the queue of sales its room. Only where cache storage cannot hold them at all (a page address
 * it does not take) do they fall back to the till's cache store, and are the first thing cleared
 * when the till's storage is short. A picture the cache storage refuses for lack of room is not
 * kept anywhere.
 */
export const PICTURES_KEPT = 400;

const pictureAddress = (key: string) =>
  new URL(`/__pos-pictures/${encodeURIComponent(key)}`, window.location.href).href;

async function readPicture(key: string): Promise<Blob | null> {
  const cache = await openPictureCache();
  try {
    const kept = await cache?.match(pictureAddress(key));
    if (kept) return await kept.blob();
  } catch {
    // Read failures count as missing.
  }
  const blob = await cacheGetQuietly<Blob>(key);
  return blob instanceof Blob ? blob : null;
}

async function keepPicture(key: string, blob: Blob): Promise<void> {
  const cache = await openPictureCache();
  if (!cache) return cachePutQuietly(key, blob);
  try {
    await cache.put(pictureAddress(key), new Response(blob));
    // Keys come back in the order they were put: the oldest are dropped first.
    const keys = await cache.keys();
    for (const old of keys.slice(0, Math.max(0, keys.length - PICTURES_KEPT))) await cache.delete(old);
  } catch (error) {
    if (error instanceof TypeError) await cachePutQuietly(key, blob);
  }
}

/** Frees the room pictures take: the cache storage and any picture in the till's cache store. */
export async function dropProductPictures(): Promise<void> {
  await dropPictureCache();
  await dropPicturesFromCacheStore().catch(() => undefined);
  addresses.clear();
}

async function dropPicturesFromCacheStore(): Promise<void> {
  await ensureRoomToStore();
  const db = await openPosDatabase();
  const tx = db.transaction("cache", "readwrite");
  tx.done.catch(() => undefined);
  await tx.store.delete(IDBKeyRange.bound("img:", "img:\uffff"));
  await tx.done;
}

const addresses = new Map<string, string>();
const running = new Map<string, Promise<string | null>>();

const imageKey = (productId: string | number, image: string) => `img:${productId}:${image}`;

async function loadImage(key: string, productId: string | number): Promise<string | null> {
  let blob = await readPicture(key);
  if (!blob) {
    blob = await fetchProductImage(productId);
    if (blob) await keepPicture(key, blob);
  }
  if (!blob) return null;
  // Kept for the page's life: the same picture is shown again and again.
  const address = URL.createObjectURL(blob);
  addresses.set(key, address);
  return address;
}

/** A displayable address of the product's picture, fetched once per device; null when there is none. */
export function productImageUrl(productId: string | number, image: string): Promise<string | null> {
  const key = imageKey(productId, image);
  const known = addresses.get(key);
  if (known) return Promise.resolve(known);
  const inFlight = running.get(key);
  if (inFlight) return inFlight;
  const request = loadImage(key, productId).finally(() => running.delete(key));
  running.set(key, request);
  return request;
}

const WORKERS = 3;

/** Fetches every product picture, three at a time. */
export async function prefetchProductImages(products: TillProduct[]): Promise<void> {
  const queue = products.filter((product) => typeof product.image === "string" && product.image !== "");
  const worker = async () => {
    for (let next = queue.shift(); next; next = queue.shift()) {
      await productImageUrl(next.id, next.image as string);
    }
  };
  await Promise.all(Array.from({ length: WORKERS }, worker));
}
