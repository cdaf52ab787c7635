import { expect, test } from "./support/test";
import {
  callsTo,
  forceAnswer,
  keepRefreshCookie,
  loadHarness,
  refreshCookie,
  setTokenLifetime,
  signInThroughService,
  storeSession,
} from "./support/clientHarness";
import { resetService } from "./support/service";

// A public page of the client that makes no service calls of its own.
const quietPage = "/auth/register-complete";

test.beforeEach(async ({ request }) => {
  await resetService(request);
});

test("a remembered session survives a reload and reaches a second tab", async ({
  page,
  context,
  request,
}) => {
  const tokens = await signInThroughService(request);
  await page.goto(quietPage);
  await loadHarness(page);
  await storeSession(page, tokens, true);

  await page.reload();
  await loadHarness(page);
  expect(await page.evaluate(() => window.kestraneHarness.fetchMe())).toMatchObject({
    email: "demo@kestrane.test",
  });

  const second = await context.newPage();
  await second.goto(quietPage);
  await loadHarness(second);
  expect(await second.evaluate(() => window.kestraneHarness.fetchMe())).toMatchObject({
    email: "demo@kestrane.test",
  });
  const asked = await callsTo(request, "/api/v1/me");
  expect(asked).toHaveLength(2);
  for (const entry of asked) expect(entry.headers.authorization).toBe(`Bearer ${tokens.token}`);
});

test("a session not remembered survives a reload but not into a second tab", async ({
  page,
  context,
  request,
}) => {
  const tokens = await signInThroughService(request);
  await page.goto(quietPage);
  await loadHarness(page);
  await storeSession(page, tokens, false);
  expect(await page.evaluate(() => localStorage.getItem("qv_jwt"))).toBeNull();

  await page.reload();
  await loadHarness(page);
  expect(await page.evaluate(() => window.kestraneHarness.fetchMe())).toMatchObject({
    email: "demo@kestrane.test",
  });

  const second = await context.newPage();
  await second.goto(quietPage);
  await loadHarness(second);
  expect(await second.evaluate(() => window.kestraneHarness.fetchMe())).toBeNull();
  expect(await callsTo(request, "/api/v1/me")).toHaveLength(1);
});

test("a token of 150 s is refreshed about 30 s after the client starts", async ({ page, request }) => {
  await setTokenLifetime(request, 150);
  const tokens = await signInThroughService(request);
  await page.clock.install();
  // A browser holds the refresh token only in the service's HttpOnly cookie.
  await keepRefreshCookie(page.context(), tokens.refresh_token);
  await page.addInitScript(
    ({ token }) => {
      if (localStorage.getItem("qv_jwt") !== null) return;
      localStorage.setItem("qv_jwt", token);
      localStorage.setItem("qv_remember", "1");
      localStorage.setItem("qv_refresh", "left by an older version");
    },
    { token: tokens.token },
  );
  await page.goto(quietPage);
  await expect(page.getByRole("heading", { level: 1 })).toBeVisible();
  // The copy an older version left in local storage goes when the client starts.
  await expect.poll(() => page.evaluate(() => localStorage.getItem("qv_refresh"))).toBeNull();
  const refreshes = () => callsTo(request, "/api/token/refresh");

  // The refresh is due 120 s before the token's expiry by the page's clock, which runs on while the
  // page starts: on a busy machine that start can take seconds of the 30.
  const expiry = JSON.parse(Buffer.from(tokens.token.split(".")[1] ?? "", "base64url").toString()) as {
    exp: number;
  };
  const due = expiry.exp * 1000 - 120_000 - (await page.evaluate(() => Date.now()));
  expect(due).toBeGreaterThan(20_000);
  await page.clock.runFor(due - 3_000);
  expect(await refreshes()).toHaveLength(0);
  await page.clock.runFor(4_000);
  await expect.poll(refreshes).toHaveLength(1);
  const [refresh] = await refreshes();
  expect(refresh?.headers).not.toHaveProperty("x-client-mode");
  expect(refresh?.headers).not.toHaveProperty("content-type");
  await expect.poll(() => page.evaluate(() => localStorage.getItem("qv_jwt"))).not.toBe(tokens.token);
  // The service renewed the cookie with the next refresh token.
  const renewed = await refreshCookie(page.context());
  expect(renewed).toBeTruthy();
  expect(renewed).not.toBe(tokens.refresh_token);
});

test("a failed refresh clears the session and opens sign-in", async ({ page, request }) => {
  const tokens = await signInThroughService(request);
  await page.goto(quietPage);
  await loadHarness(page);
  await storeSession(page, tokens, true);
  await page.evaluate(() => localStorage.setItem("qv_company", "1"));
  await forceAnswer(request, { path: "/api/v1/me", status: 401, body: { message: "Expired token." } });
  await forceAnswer(request, { path: "/api/token/refresh", status: 401, body: { message: "Invalid." } });

  const outcome = page.evaluate(() => window.kestraneHarness.request("/api/v1/me")).catch(() => null);
  await page.waitForURL("**/auth/login");
  const result = await outcome;
  if (result !== null) expect(result).toEqual({ error: "Unauthorized" });
  expect(
    await page.evaluate(() => ({
      local: ["qv_jwt", "qv_remember", "qv_refresh", "qv_company"].map((key) => localStorage.getItem(key)),
      session: sessionStorage.getItem("qv_jwt"),
    })),
  ).toEqual({ local: [null, null, null, null], session: null });
  expect(await callsTo(request, "/api/token/refresh")).toHaveLength(1);
  expect(await callsTo(request, "/api/v1/me")).toHaveLength(1);
});
