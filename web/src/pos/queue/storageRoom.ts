import { PosStorageError } from "./posDatabase";
import { dropPictureCache } from "./pictureCache";

/*
 * A write the disk refuses costs a browser's database more than that write: Chromium closes the
 * till's database ("The database connection is closing.") and throws the whole of it away when
 * it is opened again, the queued sales with it. Any write does it, not only a sale's: the
 * products stored again, the register's record, the open cart, a delete. So the till's database
 * is never the one to find the disk full: before every write to it, a probe larger than any such
 * write is written to the browser's cache storage (a store of its own) and taken away again.
 * When the disk refuses it, the pictures in the cache storage are dropped and the probe tried
 * once more; a write that still does not fit is refused before the database is touched (what it
 * would have replaced stays), and the cashier is warned until a probe fits again.
 */
const ROOM_CACHE = "kestrane-pos-room";
/** More than a sale, the open sales or the register's record; larger writes probe their own size. */
export const PROBE_BYTES = 256 * 1024;
/**
 * A probe that fitted vouches for the sales of the next moment: sales rung up back to back (a
 * queue at the counter) pay for one probe, not one each.
 */
export const PROBE_HOLDS_MS = 1000;
let fittedAt: number | null = null;

export const NO_ROOM_MESSAGE =
  "This device has no room left to store the sale. Every sale so far is kept; free up space on the device, then complete the sale again.";

type Listener = (short: boolean) => void;
let short = false;
const listeners = new Set<Listener>();

function setShort(value: boolean): void {
  if (short === value) return;
  short = value;
  for (const listener of listeners) listener(value);
}

/** True once the disk refused a probe, until one fits again. */
export function roomIsShort(): boolean {
  return short;
}

export function onRoomChange(listener: Listener): () => void {
  listeners.add(listener);
  return () => {
    listeners.delete(listener);
  };
}

async function roomCache(): Promise<Cache | null> {
  try {
    return typeof caches === "undefined" ? null : await caches.open(ROOM_CACHE);
  } catch {
    return null;
  }
}

/**
 * Stores a probe and takes it away: "fits", "refused" when the disk refused it, or "unprobed"
 * when this page cannot store one at all (a cache storage that does not take the page's own
 * address scheme, as in the desktop window, refuses every put with a TypeError).
 */
async function probe(cache: Cache, bytes: number): Promise<"fits" | "refused" | "unprobed"> {
  const address = new URL("/__pos-room/probe", window.location.href).href;
  try {
    await cache.put(address, new Response(new Uint8Array(bytes)));
    return "fits";
  } catch (error) {
    return error instanceof TypeError ? "unprobed" : "refused";
  } finally {
    await cache.delete(address).catch(() => undefined);
  }
}

/**
 * Resolves when the disk has room for a write to the till's database; throws a PosStorageError
 * with the cashier's message when it has none even after the pictures were dropped. Where the
 * page has no cache storage, or one that cannot store a probe at its address, the check is left
 * to the write itself.
 */
export async function ensureRoomToStore(bytes = 0): Promise<void> {
  // A write larger than the usual probe (a big catalogue) is measured with room to spare.
  const size = Math.max(PROBE_BYTES, 2 * bytes);
  if (size === PROBE_BYTES && fittedAt !== null && Date.now() - fittedAt < PROBE_HOLDS_MS) return;
  const cache = await roomCache();
  if (!cache) return;
  fittedAt = null;
  const first = await probe(cache, size);
  if (first === "unprobed") return;
  if (first === "refused") {
    setShort(true);
    await dropPictureCache();
    if ((await probe(cache, size)) === "refused") throw new PosStorageError(NO_ROOM_MESSAGE);
  }
  fittedAt = Date.now();
  setShort(false);
}
