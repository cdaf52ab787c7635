import { expect, test, type Page } from "./support/test";
import { signInWithForm } from "./support/accounts";
import { forceAnswer, loadHarness, signInThroughService, storeSession } from "./support/clientHarness";
import { apiOrigin } from "./support/environment";
import { resetService } from "./support/service";

const password = process.env.LOCAL_SERVICE_DEMO_PASSWORD ?? "demo-password";

test.beforeEach(async ({ request }) => {
  await resetService(request);
});

/** A page signed in with a session the service will no longer accept or renew. */
async function staleSession(page: Page, request: Parameters<typeof signInThroughService>[0]) {
  const tokens = await signInThroughService(request);
  await page.goto("/auth/register-complete");
  await loadHarness(page);
  await storeSession(page, tokens, true);
  // Every request the page makes with it is refused, and every renewal: the page's requests go
  // out side by side, and a second renewal the service took would bring the session back.
  await forceAnswer(request, {
    path: "/api/v1/me",
    status: 401,
    body: { message: "Expired token." },
    bearer: tokens.token,
    times: 20,
  });
  await forceAnswer(request, {
    path: "/api/token/refresh",
    status: 401,
    body: { message: "Invalid." },
    times: 20,
  });
}

test("after a stale session, signing in again returns to the page asked for, with its query", async ({
  page,
  request,
}) => {
  await staleSession(page, request);
  await page.goto("/notifications?page=2");
  await page.waitForURL("**/auth/login");

  await signInWithForm(page, "demo@kestrane.test", password);
  await page.waitForURL("**/notifications?page=2");
  await expect(page.getByRole("heading", { name: "Notifications", level: 1 })).toBeVisible();

  // The page is returned to once: signing out and in again starts at the start page.
  await page.goto("/auth/login?signout=1");
  await page.waitForURL(/\/auth\/login$/);
  await signInWithForm(page, "demo@kestrane.test", password);
  await page.waitForURL("**/dashboard");
});

test("a signed-out visit to a page returns there after signing in; an explicit sign-out forgets it", async ({
  page,
}) => {
  await page.goto("/profile");
  await page.waitForURL(/\/auth\/login$/);
  await page.goto("/auth/login?signout=1");
  await page.waitForURL(/\/auth\/login$/);
  await signInWithForm(page, "demo@kestrane.test", password);
  await page.waitForURL("**/dashboard");

  // Signed out as a browser without the session would be. The storage is cleared away from the
  // app: the dashboard's next request would find no session and take the page to sign-in on
  // its own, in a race with the visit below.
  await page.goto("/favicon.ico");
  await page.evaluate(() => localStorage.clear());
  await page.goto("/profile");
  await page.waitForURL(/\/auth\/login$/);
  await signInWithForm(page, "demo@kestrane.test", password);
  await page.waitForURL(/\/profile\/?$/);
});

test("signing in switches from the sign-in page to the signed-in page in one step", async ({ page }) => {
  await page.setViewportSize({ width: 1280, height: 800 });
  await page.goto("/auth/login");
  // Slow answers stretch the switch, so that a half-drawn frame would be seen.
  await page.route(`${apiOrigin}/api/v1/**`, async (route) => {
    await new Promise((resolve) => setTimeout(resolve, 400));
    await route.continue();
  });
  await page.evaluate(() => {
    const seen: string[] = [];
    const check = () => {
      const form = document.querySelector("input[autocomplete='current-password']") !== null;
      const header = document.querySelector(".app-page-header--global") !== null;
      const topBar = document.querySelector(".app-topbar") !== null;
      if (form && (header || topBar)) seen.push("the signed-in frame above the sign-in form");
      if (header && !topBar) seen.push("a page header without the top bar");
    };
    new MutationObserver(check).observe(document.body, { childList: true, subtree: true });
    (window as unknown as { __halfDrawn: string[] }).__halfDrawn = seen;
  });

  await signInWithForm(page, "demo@kestrane.test", password);
  await page.waitForURL("**/dashboard");
  await expect(page.locator(".app-topbar")).toBeVisible();
  await expect(page.locator(".app-page-header--global")).toBeVisible();
  expect(await page.evaluate(() => (window as unknown as { __halfDrawn: string[] }).__halfDrawn)).toEqual([]);
});
