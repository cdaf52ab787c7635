import { expect, test } from "./support/test";
import { loadHarness, signInThroughService, storeSession } from "./support/clientHarness";
import { resetService, serviceRequests } from "./support/service";

test.beforeEach(async ({ page, request }) => {
  await resetService(request);
  const tokens = await signInThroughService(request);
  await page.goto("/");
  // The sign-in page has settled, so the session stored next is the harness's alone.
  await page.getByRole("heading", { name: "Sign in" }).waitFor();
  await loadHarness(page);
  await storeSession(page, tokens, true);
  await page.evaluate(() => localStorage.setItem("qv_company", "1"));
});

const unitReads = async (request: Parameters<typeof serviceRequests>[0]) =>
  (await serviceRequests(request)).filter(
    (entry) => entry.method === "GET" && entry.path === "/api/v1/units",
  );

test("a second read of a reference path comes from the cache, and a write clears it", async ({
  page,
  request,
}) => {
  const read = () => page.evaluate(() => window.kestraneHarness.request("/api/v1/units"));
  expect(await read()).toMatchObject({ status: 200, localCache: null });
  expect(await read()).toMatchObject({ status: 200, localCache: "hit" });
  expect(await unitReads(request)).toHaveLength(1);
  expect(await page.evaluate(async () => (await indexedDB.databases()).map((db) => db.name))).toContain(
    "kestrane-local",
  );

  const written = await page.evaluate(() =>
    window.kestraneHarness.request("/api/v1/units/2", {
      method: "PUT",
      headers: { "Content-Type": "application/json" },
      body: JSON.stringify({ name: "Hours worked", numberOfDecimals: 2, isShown: true }),
    }),
  );
  expect(written).toMatchObject({ status: 200 });

  const after = await read();
  expect(after).toMatchObject({ status: 200, localCache: null });
  expect(JSON.parse(("text" in after && after.text) || "{}").rows).toContainEqual(
    expect.objectContaining({ id: 2, name: "Hours worked" }),
  );
  expect(await unitReads(request)).toHaveLength(2);
  const [first] = await unitReads(request);
  expect(first?.headers["x-company-id"]).toBe("1");
});

test("without a working company reference reads are not kept", async ({ page, request }) => {
  await page.evaluate(() => localStorage.removeItem("qv_company"));
  const read = () => page.evaluate(() => window.kestraneHarness.request("/api/v1/units"));
  expect(await read()).toMatchObject({ status: 200, localCache: null });
  expect(await read()).toMatchObject({ status: 200, localCache: null });
  expect(await unitReads(request)).toHaveLength(2);
});
