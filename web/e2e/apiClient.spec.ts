import { expect, test } from "./support/test";
import { apiOrigin } from "./support/environment";
import {
  callsTo,
  forceAnswer,
  loadHarness,
  signInThroughService,
  storeSession,
} from "./support/clientHarness";
import { resetService } from "./support/service";

test.beforeEach(async ({ page, request }) => {
  await resetService(request);
  const tokens = await signInThroughService(request);
  await page.goto("/");
  // The sign-in page has settled, so the session stored next is the harness's alone.
  await page.getByRole("heading", { name: "Sign in" }).waitFor();
  await loadHarness(page);
  await storeSession(page, tokens, true);
});

test("a 401 refreshes the token once and repeats the request once", async ({ page, request }) => {
  const before = await page.evaluate(() => localStorage.getItem("qv_jwt"));
  await forceAnswer(request, { path: "/api/v1/me", status: 401, body: { message: "Expired token." } });
  const result = await page.evaluate(() => window.kestraneHarness.request("/api/v1/me"));
  expect(result).toMatchObject({ status: 200 });
  expect(await callsTo(request, "/api/token/refresh")).toHaveLength(1);
  const asked = await callsTo(request, "/api/v1/me");
  expect(asked.map((entry) => entry.headers.authorization)).toEqual([
    `Bearer ${before}`,
    `Bearer ${await page.evaluate(() => localStorage.getItem("qv_jwt"))}`,
  ]);
  expect(asked[1]?.headers.authorization).not.toBe(asked[0]?.headers.authorization);
});

test("three concurrent 401 answers share one refresh", async ({ page, request }) => {
  await forceAnswer(request, {
    path: "/api/v1/me",
    status: 401,
    body: { message: "Expired token." },
    times: 3,
  });
  const results = await page.evaluate(() =>
    Promise.all([1, 2, 3].map(() => window.kestraneHarness.request("/api/v1/me"))),
  );
  expect(results.map((result) => ("status" in result ? result.status : result.error))).toEqual([
    200, 200, 200,
  ]);
  expect(await callsTo(request, "/api/token/refresh")).toHaveLength(1);
  expect(await callsTo(request, "/api/v1/me")).toHaveLength(6);
});

test("requests carry the client build, and the gate follows the service's build headers and 426", async ({
  page,
  request,
}) => {
  expect(await page.evaluate(() => window.kestraneHarness.clientBuild())).toEqual({
    status: "ok",
    minimum: "",
  });
  await request.post(`${apiOrigin}/__test/client-build`, {
    data: { minimum: "20270101T0000Z.0a0b0c0d0", upgrade: "1" },
  });
  await page.evaluate(() => window.kestraneHarness.request("/api/v1/me"));
  expect(await page.evaluate(() => window.kestraneHarness.clientBuild())).toEqual({
    status: "advise",
    minimum: "20270101T0000Z.0a0b0c0d0",
  });
  const [asked] = await callsTo(request, "/api/v1/me");
  expect(asked?.headers["x-client-build"]).toBe("20261112T1650Z.016f59e17");

  await forceAnswer(request, {
    path: "/api/v1/me/settings",
    status: 426,
    body: { message: "Update the app." },
  });
  const blocked = await page.evaluate(() => window.kestraneHarness.request("/api/v1/me/settings"));
  expect(blocked).toMatchObject({ status: 426 });
  expect(await page.evaluate(() => window.kestraneHarness.clientBuild())).toMatchObject({ status: "block" });
});
