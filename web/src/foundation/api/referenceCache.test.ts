import { IDBFactory } from "fake-indexeddb";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { clearCompanyReferenceCache, referenceCache } from "./referenceCache";
import { closeReferenceDatabase, readEntry, writeEntry } from "./referenceStore";

const MIN = 60_000;
const DAY = 1_440 * MIN;
const T0 = 1_800_000_000_000;

const json = (body: unknown, status = 200) =>
  new Response(JSON.stringify(body), { status, headers: { "Content-Type": "application/json" } });

function fetcherOf(...answers: Array<Response | Error>) {
  const fetcher = vi.fn<() => Promise<Response>>();
  for (const answer of answers) {
    if (answer instanceof Error) fetcher.mockRejectedValueOnce(answer);
    else fetcher.mockResolvedValueOnce(answer);
  }
  return fetcher;
}

async function seed(path: string, body: unknown, fetchedAt: number, ownerId = "7") {
  await writeEntry({ key: `${ownerId}::${path}`, ownerId, body, fetchedAt });
}

/** Lets background renewals settle. */
const settle = () => new Promise((resolve) => setTimeout(resolve, 20));

beforeEach(() => {
  vi.stubGlobal("indexedDB", new IDBFactory());
});

afterEach(() => {
  closeReferenceDatabase();
});

describe("referenceCache", () => {
  it.each([
    ["10 minutes", "/api/v1/units", 10 * MIN],
    ["59 minutes (HSN directory)", "/api/v1/gst/hsn-directory", 59 * MIN],
  ])("answers a fresh entry (%s old) without a request", async (_case, path, age) => {
    await seed(path, { rows: ["kept"] }, T0 - age);
    const fetcher = fetcherOf();
    const response = await referenceCache(path, { ownerId: "7", fetcher, now: () => T0 });
    expect(fetcher).not.toHaveBeenCalled();
    expect(response.status).toBe(200);
    expect(response.headers.get("X-Local-Cache")).toBe("hit");
    expect(response.headers.get("Content-Type")).toBe("application/json");
    expect(await response.json()).toEqual({ rows: ["kept"] });
  });

  it.each([
    ["20 minutes", "/api/v1/units", 20 * MIN],
    ["13 days", "/api/v1/tax-codes", 13 * DAY],
    ["2 hours (HSN directory)", "/api/v1/gst/hsn-directory", 2 * 60 * MIN],
    ["300 days (HSN directory)", "/api/v1/gst/hsn-directory", 300 * DAY],
  ])("answers a stale entry (%s old) at once and renews it in the background", async (_case, path, age) => {
    await seed(path, { rows: ["old"] }, T0 - age);
    const fetcher = fetcherOf(json({ rows: ["new"] }));
    const response = await referenceCache(path, { ownerId: "7", fetcher, now: () => T0 });
    expect(await response.json()).toEqual({ rows: ["old"] });
    expect(fetcher).toHaveBeenCalledTimes(1);
    await settle();
    expect(await readEntry(`7::${path}`)).toMatchObject({ body: { rows: ["new"] }, fetchedAt: T0 });
  });

  it("keeps a stale entry when the background renewal fails", async () => {
    await seed("/api/v1/units", { rows: ["old"] }, T0 - 20 * MIN);
    const fetcher = fetcherOf(json({ message: "down" }, 503));
    await referenceCache("/api/v1/units", { ownerId: "7", fetcher, now: () => T0 });
    await settle();
    expect(await readEntry("7::/api/v1/units")).toMatchObject({ body: { rows: ["old"] } });
  });

  it("waits for the network past the kept window and returns an error answer as it came", async () => {
    await seed("/api/v1/units", { rows: ["old"] }, T0 - 15 * DAY);
    const fetcher = fetcherOf(json({ message: "down" }, 500));
    const response = await referenceCache("/api/v1/units", { ownerId: "7", fetcher, now: () => T0 });
    expect(response.status).toBe(500);
    expect(response.headers.get("X-Local-Cache")).toBeNull();
    expect(await readEntry("7::/api/v1/units")).toMatchObject({ body: { rows: ["old"] } });
  });

  it("rejects with the network failure past the kept window", async () => {
    await seed("/api/v1/units", { rows: ["old"] }, T0 - 15 * DAY);
    const fetcher = fetcherOf(new TypeError("Failed to fetch"));
    await expect(referenceCache("/api/v1/units", { ownerId: "7", fetcher, now: () => T0 })).rejects.toThrow(
      "Failed to fetch",
    );
  });

  it("stores a first answer under the path exactly as given, query included", async () => {
    const fetcher = fetcherOf(json({ rows: [1] }), json({ rows: [2] }));
    await referenceCache("/api/v1/tax-codes?pageSize=200", { ownerId: "7", fetcher, now: () => T0 });
    await referenceCache("/api/v1/tax-codes", { ownerId: "7", fetcher, now: () => T0 });
    expect(await readEntry("7::/api/v1/tax-codes?pageSize=200")).toMatchObject({ body: { rows: [1] } });
    expect(await readEntry("7::/api/v1/tax-codes")).toMatchObject({ body: { rows: [2] }, ownerId: "7" });
  });

  it.each([
    ["no company", null, "/api/v1/units"],
    ["a path that is not cached", "7", "/api/v1/customers"],
  ])("passes straight through with %s", async (_case, ownerId, path) => {
    const fetcher = fetcherOf(json({ rows: [] }), json({ rows: [] }));
    await referenceCache(path, { ownerId, fetcher, now: () => T0 });
    await referenceCache(path, { ownerId, fetcher, now: () => T0 });
    expect(fetcher).toHaveBeenCalledTimes(2);
  });

  it("passes straight through when IndexedDB is missing", async () => {
    vi.stubGlobal("indexedDB", undefined);
    const fetcher = fetcherOf(json({ rows: [] }));
    const response = await referenceCache("/api/v1/units", { ownerId: "7", fetcher, now: () => T0 });
    expect(response.status).toBe(200);
    expect(fetcher).toHaveBeenCalledTimes(1);
  });
});

describe("clearCompanyReferenceCache", () => {
  it("removes every entry of the company and keeps the others", async () => {
    await seed("/api/v1/units", 1, T0, "7");
    await seed("/api/v1/gst/hsn-directory", 2, T0, "7");
    await seed("/api/v1/units", 3, T0, "8");
    await clearCompanyReferenceCache("7");
    expect(await readEntry("7::/api/v1/units")).toBeUndefined();
    expect(await readEntry("7::/api/v1/gst/hsn-directory")).toBeUndefined();
    expect(await readEntry("8::/api/v1/units")).toMatchObject({ body: 3 });
  });

  it("drops a background renewal that began before the clear", async () => {
    await seed("/api/v1/units", { rows: ["old"] }, T0 - 20 * MIN);
    let answer: (response: Response) => void = () => undefined;
    const fetcher = vi.fn(() => new Promise<Response>((resolve) => (answer = resolve)));
    await referenceCache("/api/v1/units", { ownerId: "7", fetcher, now: () => T0 });
    // A write succeeds and clears the company while the renewal is still on its way.
    await clearCompanyReferenceCache("7");
    answer(json({ rows: ["before the write"] }));
    await settle();
    expect(await readEntry("7::/api/v1/units")).toBeUndefined();
  });

  it("drops a first read that began before the clear but stores the next one", async () => {
    let answer: (response: Response) => void = () => undefined;
    const slow = vi.fn(() => new Promise<Response>((resolve) => (answer = resolve)));
    const reading = referenceCache("/api/v1/units", { ownerId: "7", fetcher: slow, now: () => T0 });
    await settle();
    await clearCompanyReferenceCache("7");
    answer(json({ rows: ["before"] }));
    expect(await (await reading).json()).toEqual({ rows: ["before"] });
    expect(await readEntry("7::/api/v1/units")).toBeUndefined();

    await referenceCache("/api/v1/units", {
      ownerId: "7",
      fetcher: fetcherOf(json({ rows: ["after"] })),
      now: () => T0,
    });
    expect(await readEntry("7::/api/v1/units")).toMatchObject({ body: { rows: ["after"] } });
  });
});
