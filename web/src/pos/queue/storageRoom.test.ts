// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import {
  NO_ROOM_MESSAGE,
  PROBE_BYTES,
  PROBE_HOLDS_MS,
  ensureRoomToStore,
  onRoomChange,
  roomIsShort,
} from "./storageRoom";

const dropped = vi.hoisted(() => ({ count: 0 }));
vi.mock("./pictureCache", () => ({
  dropPictureCache: async () => {
    dropped.count += 1;
  },
}));

/**
 * A cache storage whose puts succeed or fail in the order given; what stays stored is counted
 * and the size of each probe noted.
 */
function cacheStorage(puts: boolean[], sizes: number[] = []) {
  const stored = new Set<string>();
  const cache = {
    put: async (address: string, response: Response) => {
      sizes.push((await response.arrayBuffer()).byteLength);
      if (!puts.shift()) throw new DOMException("No space left", "QuotaExceededError");
      stored.add(address);
    },
    delete: async (address: string) => stored.delete(address),
  };
  vi.stubGlobal("caches", { open: async () => cache });
  return stored;
}

// Each check comes after the last probe stopped vouching for the room.
let now = 0;
beforeEach(() => {
  now += PROBE_HOLDS_MS;
  vi.spyOn(Date, "now").mockReturnValue(now);
});

afterEach(() => {
  vi.restoreAllMocks();
  vi.unstubAllGlobals();
  dropped.count = 0;
});

describe("ensureRoomToStore", () => {
  it.each<[string, boolean[], { refused: boolean; short: boolean; dropped: number }]>([
    ["room for the probe", [true], { refused: false, short: false, dropped: 0 }],
    ["room once the pictures are gone", [false, true], { refused: false, short: false, dropped: 1 }],
    ["no room even then", [false, false], { refused: true, short: true, dropped: 1 }],
  ])("%s", async (_case, puts, expected) => {
    const stored = cacheStorage(puts);
    const outcome = ensureRoomToStore().then(
      () => null,
      (error: Error) => error.message,
    );
    expect(await outcome).toBe(expected.refused ? NO_ROOM_MESSAGE : null);
    expect(roomIsShort()).toBe(expected.short);
    expect(dropped.count).toBe(expected.dropped);
    // The probe never stays behind to take the room it measured.
    expect(stored.size).toBe(0);
  });

  it("tells the page when the room runs short and when it is back", async () => {
    cacheStorage([true]);
    await ensureRoomToStore();
    now += PROBE_HOLDS_MS;
    vi.spyOn(Date, "now").mockReturnValue(now);
    const seen: boolean[] = [];
    const stop = onRoomChange((short) => seen.push(short));
    cacheStorage([false, false]);
    await ensureRoomToStore().catch(() => undefined);
    now += PROBE_HOLDS_MS;
    vi.spyOn(Date, "now").mockReturnValue(now);
    cacheStorage([true]);
    await ensureRoomToStore();
    stop();
    expect(seen).toEqual([true, false]);
  });

  it("probes again only once the last fitting probe is a moment old", async () => {
    const stored = cacheStorage([true, false, false]);
    await ensureRoomToStore();
    vi.spyOn(Date, "now").mockReturnValue(now + PROBE_HOLDS_MS - 1);
    await expect(ensureRoomToStore()).resolves.toBeUndefined();
    vi.spyOn(Date, "now").mockReturnValue(now + PROBE_HOLDS_MS);
    await expect(ensureRoomToStore()).rejects.toThrow(NO_ROOM_MESSAGE);
    expect(stored.size).toBe(0);
  });

  it("measures a write larger than the usual probe with twice its size, even just after a probe fitted", async () => {
    const sizes: number[] = [];
    cacheStorage([true, true, false, false], sizes);
    await ensureRoomToStore();
    await ensureRoomToStore(PROBE_BYTES);
    await expect(ensureRoomToStore(PROBE_BYTES)).rejects.toThrow(NO_ROOM_MESSAGE);
    expect(sizes).toEqual([PROBE_BYTES, 2 * PROBE_BYTES, 2 * PROBE_BYTES, 2 * PROBE_BYTES]);
  });

  it("leaves the check to the write where the browser has no cache storage", async () => {
    await expect(ensureRoomToStore()).resolves.toBeUndefined();
  });

  it("leaves the check to the write where the cache storage does not take the page's address", async () => {
    const cache = {
      put: async () => {
        throw new TypeError("Request scheme 'app' is unsupported");
      },
      delete: async () => false,
    };
    vi.stubGlobal("caches", { open: async () => cache });
    await expect(ensureRoomToStore()).resolves.toBeUndefined();
    expect(dropped.count).toBe(0);
  });
});
