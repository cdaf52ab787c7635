// @vitest-environment jsdom
import { IDBFactory } from "fake-indexeddb";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { referenceCache } from "./referenceCache";
import { syncReference } from "./referenceSync";
import { closeReferenceDatabase, keysOfOwner, readEntry, writeEntry } from "./referenceStore";

const json = (body: unknown, status = 200) => new Response(JSON.stringify(body), { status });

const paths = [
  "/api/v1/tax-codes",
  "/api/v1/tax-codes?pageSize=200",
  "/api/v1/tax-codes/form-options",
  "/api/v1/units",
  "/api/v1/documents/form-config?documentType=invoice",
  "/api/v1/documents/form-config?documentType=quote",
];

beforeEach(async () => {
  vi.stubGlobal("indexedDB", new IDBFactory());
  localStorage.clear();
  for (const owner of ["7", "8"]) {
    for (const path of paths)
      await writeEntry({ key: `${owner}::${path}`, ownerId: owner, body: 1, fetchedAt: 0 });
  }
});

afterEach(() => {
  closeReferenceDatabase();
});

const remaining = async (owner = "7") =>
  (await keysOfOwner(owner)).map((key) => key.slice(owner.length + 2)).sort();

describe("syncReference", () => {
  it("removes the exact path of each changed kind and every form configuration", async () => {
    const fetch = vi.fn(async () => json({ changed: ["taxCodes"], cursor: "c2" }));
    expect(await syncReference("7", fetch)).toEqual(["taxCodes"]);
    expect(fetch).toHaveBeenCalledWith("/api/v1/sync/reference");
    expect(await remaining()).toEqual([
      "/api/v1/tax-codes/form-options",
      "/api/v1/tax-codes?pageSize=200",
      "/api/v1/units",
    ]);
    expect(await remaining("8")).toHaveLength(paths.length);
    expect(localStorage.getItem("qv_sync_cursor_7")).toBe("c2");
  });

  it("sends the stored cursor back", async () => {
    localStorage.setItem("qv_sync_cursor_7", "a b&c");
    const fetch = vi.fn(async () => json({ changed: [], cursor: "" }));
    await syncReference("7", fetch);
    expect(fetch).toHaveBeenCalledWith("/api/v1/sync/reference?since=a%20b%26c");
    expect(localStorage.getItem("qv_sync_cursor_7")).toBe("a b&c");
    expect(await remaining()).toHaveLength(paths.length);
  });

  it("removes only form configurations for a kind it does not know", async () => {
    await syncReference("7", async () => json({ changed: ["hsn"], cursor: "c3" }));
    expect(await remaining()).toEqual([
      "/api/v1/tax-codes",
      "/api/v1/tax-codes/form-options",
      "/api/v1/tax-codes?pageSize=200",
      "/api/v1/units",
    ]);
  });

  it.each([
    ["an error answer", async () => json({ changed: ["units"], cursor: "x" }, 500)],
    ["a failed request", async () => Promise.reject(new TypeError("offline"))],
    ["an unreadable body", async () => new Response("not json")],
  ])("keeps the cursor and the entries after %s", async (_case, fetch) => {
    localStorage.setItem("qv_sync_cursor_7", "c1");
    expect(await syncReference("7", fetch)).toEqual([]);
    expect(localStorage.getItem("qv_sync_cursor_7")).toBe("c1");
    expect(await remaining()).toHaveLength(paths.length);
  });

  it("does nothing without a company", async () => {
    const fetch = vi.fn(async () => json({ changed: [] }));
    expect(await syncReference(null, fetch)).toEqual([]);
    expect(fetch).not.toHaveBeenCalled();
  });
});

describe("syncReference and renewals on their way", () => {
  const T0 = 1_800_000_000_000;

  it.each<[string, () => Promise<Response>, unknown]>([
    ["removed by the sync", async () => json({ changed: ["units"], cursor: "c2" }), undefined],
    ["a sync with no change", async () => json({ changed: [], cursor: "c2" }), { rows: ["renewed"] }],
    ["a failed sync", async () => json({ changed: ["units"] }, 503), { rows: ["renewed"] }],
  ])("a renewal that began before %s", async (_case, syncFetch, stored) => {
    await writeEntry({
      key: "7::/api/v1/units",
      ownerId: "7",
      body: { rows: ["old"] },
      fetchedAt: T0 - 20 * 60_000,
    });
    let answer: (response: Response) => void = () => undefined;
    const fetcher = vi.fn(() => new Promise<Response>((resolve) => (answer = resolve)));
    // The entry is stale, so the read answers from the cache and renews it in the background.
    await referenceCache("/api/v1/units", { ownerId: "7", fetcher, now: () => T0 });
    await syncReference("7", syncFetch);
    answer(json({ rows: ["renewed"] }));
    await new Promise((resolve) => setTimeout(resolve, 20));
    expect((await readEntry("7::/api/v1/units"))?.body).toEqual(stored);
  });
});
