import { expect, test, type APIRequestContext, type Page } from "./support/test";
import { resetService, serviceRequests } from "./support/service";
import { storeSession, tokenFor, users } from "./support/directoryUsers";

test.beforeEach(async ({ request }) => {
  await resetService(request);
});

const consentBar = (page: Page) => page.getByRole("region", { name: "Analytics consent" });

async function scriptRequests(request: APIRequestContext) {
  return (await serviceRequests(request)).filter((entry) => entry.path === "/analytics/gtag.js");
}

test("no analytics script loads before consent; allowing loads it once and reports route patterns", async ({
  page,
  request,
}) => {
  await page.goto("/gst-calculator");
  await expect(consentBar(page)).toBeVisible();
  await page.goto("/auth/login");
  await expect(consentBar(page)).toBeVisible();
  expect(await scriptRequests(request)).toEqual([]);
  expect(await page.evaluate(() => "gtag" in window)).toBe(false);

  await consentBar(page).getByRole("button", { name: "Allow" }).click();
  await expect(consentBar(page)).toBeHidden();
  expect(await page.evaluate(() => localStorage.getItem("qv_analytics_consent"))).toBe("granted");
  await expect
    .poll(() => page.evaluate(() => (window as { __analyticsScriptLoaded?: number }).__analyticsScriptLoaded))
    .toBe(1);
  const script = await scriptRequests(request);
  expect(script).toHaveLength(1);
  expect(script[0]?.query).toBe("?id=G-ZR3KW9PT2M");

  const token = await tokenFor(request, users.admin);
  await page.evaluate((value) => localStorage.setItem("qv_jwt", value), token);
  await page.goto("/security/password-reset/secret-reset-token");
  await expect(consentBar(page)).toBeHidden();
  const pageViews = () =>
    page.evaluate(() =>
      (window.dataLayer ?? [])
        .map((entry) => Array.from(entry as ArrayLike<unknown>))
        .filter((args) => args[0] === "event" && args[1] === "page_view")
        .map((args) => args[2] as Record<string, string>),
    );
  // The view is reported once the page has resolved, after the session's checks.
  await expect.poll(pageViews).toEqual([
    expect.objectContaining({
      page_path: "/security/password-reset/:token",
      page_title: "Password Reset · Kestrane",
    }),
  ]);
  expect(JSON.stringify(await pageViews())).not.toContain("secret-reset-token");
});

test("declining loads nothing, and the footer then offers to change the choice", async ({
  page,
  request,
}) => {
  await page.goto("/auth/login");
  await consentBar(page).getByRole("button", { name: "No thanks" }).click();
  await expect(consentBar(page)).toBeHidden();
  expect(await page.evaluate(() => localStorage.getItem("qv_analytics_consent"))).toBe("denied");

  await storeSession(page, await tokenFor(request, users.admin), 11);
  await page.goto("/dashboard");
  await expect(page.locator(".app-footer")).toBeVisible();
  await expect(consentBar(page)).toHaveCount(0);
  await page.locator(".app-footer").getByRole("button", { name: "Analytics" }).click();
  await page.getByRole("button", { name: "Reload and ask me" }).click();
  await expect(consentBar(page)).toBeVisible();
  expect(await page.evaluate(() => localStorage.getItem("qv_analytics_consent"))).toBeNull();
  expect(await scriptRequests(request)).toEqual([]);
});

test("inside the desktop app there is no consent bar and no analytics", async ({ page, request }) => {
  await page.addInitScript(() => {
    window.__KESTRANE_SHELL__ = true;
  });
  await page.goto("/auth/login");
  await expect(page.getByRole("heading", { level: 1 })).toBeVisible();
  await expect(consentBar(page)).toHaveCount(0);
  expect(await scriptRequests(request)).toEqual([]);
});
