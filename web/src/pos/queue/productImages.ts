import { fetchProductImage } from "../protocol/tillRequest";
import type { TillProduct } from "../protocol/tillSchemas";
import { cacheGetQuietly, cachePutQuietly } from "./posCache";

const addresses = new Map<string, string>();
const running = new Map<string, Promise<string | null>>();

const imageKey = (productId: string | number, image: string) => `img:${productId}:${image}`;

async function loadImage(key: string, productId: string | number): Promise<string | null> {
  let blob = await cacheGetQuietly<Blob>(key);
  if (!(blob instanceof Blob)) {
    blob = await fetchProductImage(productId);
    if (blob) await cachePutQuietly(key, blob);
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
