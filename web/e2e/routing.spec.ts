import { expect, test, type Page } from "./support/test";
import { resetService } from "./support/service";
import { demoAccountToken, storeSession, tokenFor, users } from "./support/directoryUsers";
import { signInWithForm } from "./support/accounts";

test.beforeEach(async ({ request }) => {
  await resetService(request);
});

const globalTitle = (page: Page) => page.locator(".app-page-header--global h1");

test("a signed-out visit to a private page lands on sign-in and returns after signing in", async ({
  page,
  request,
}) => {
  await page.goto("/product?page=2");
  await expect(page).toHaveURL(/\/auth\/login$/);
  await expect(page.getByRole("heading", { level: 1 })).toBeVisible();

  await storeSession(page, await demoAccountToken(request));
  await page.goto("/product?page=2");
  await expect(page).toHaveURL(/\/product\?page=2$/);
  await expect(globalTitle(page)).toHaveText("Products");
  await expect(page.getByRole("row").nth(1)).toBeVisible();
  await expect(page).toHaveTitle("Products · Kestrane");
});

test("an unconfirmed user is held on verification, a user without company on onboarding", async ({
  page,
  request,
}) => {
  await storeSession(page, await tokenFor(request, users.unconfirmed));
  for (const path of ["/dashboard", "/onboarding/company", "/settings/units"]) {
    await page.goto(path);
    await expect(page).toHaveURL(/\/onboarding\/verify$/);
  }
  await expect(page.locator(".app-topbar")).toHaveCount(0);
  await expect(page.locator(".app-footer")).toHaveCount(0);

  await storeSession(page, await tokenFor(request, users.newcomer));
  for (const path of ["/product", "/onboarding/verify"]) {
    await page.goto(path);
    await expect(page).toHaveURL(/\/onboarding\/company$/);
  }

  await storeSession(page, await tokenFor(request, users.admin));
  await page.goto("/onboarding/verify");
  await expect(page).toHaveURL(/\/dashboard$/);
});

test("the start page follows the user's setting", async ({ page, request }) => {
  const cases: Array<[string, RegExp]> = [
    [await tokenFor(request, users.admin), /\/product$/],
    [await tokenFor(request, users.clerk), /\/documents\/invoice$/],
    [await demoAccountToken(request), /\/dashboard$/],
  ];
  for (const [token, target] of cases) {
    await storeSession(page, token);
    await page.goto("/");
    await expect(page).toHaveURL(target);
  }
});

test("an unknown address and an unknown document type show the not-found page", async ({ page, request }) => {
  await storeSession(page, await tokenFor(request, users.admin));
  for (const path of ["/no-such-page", "/documents/no-such-type/"]) {
    await page.goto(path);
    await expect(page.getByTestId("not-found-page")).toBeVisible();
    await expect(globalTitle(page)).toHaveText("Page not found");
  }
  await page.getByRole("link", { name: "Back to dashboard" }).click();
  await expect(page).toHaveURL(/\/dashboard$/);
});

test("older addresses move to their pages with the query they keep", async ({ page, request }) => {
  await storeSession(page, await tokenFor(request, users.admin));
  const cases: Array<[string, string]> = [
    ["/documents/?documentType=quote&page=2", "/documents/quote?page=2"],
    ["/documents/42/edit?documentType=purchase&x=1", "/documents/purchase/edit/42?x=1"],
    ["/account/create?role=supplier&person=true", "/account?create=supplier&createPerson=true"],
    ["/accounts?search=acme", "/account?search=acme"],
    ["/settings", "/settings/company-information"],
  ];
  for (const [from, to] of cases) {
    await page.goto(from);
    await expect(page).toHaveURL(new RegExp(`${to.replace(/[?]/g, "\\?")}$`));
  }
  await expect(page.locator(".settings-sidebar")).toBeVisible();
});

test("signing in before the signed-in pages' routes have loaded waits for them, then lands on the start page", async ({
  page,
}) => {
  // The sign-in page draws with the first screen's routes; the rest follow once it is up.
  let release = () => {};
  const held = new Promise<void>((resolve) => (release = resolve));
  let asked = false;
  await page.route(/\/assets\/router-[^/]*\.js$/, async (route) => {
    asked = true;
    await held;
    await route.continue();
  });
  await page.goto("/auth/login");
  await signInWithForm(
    page,
    "demo@kestrane.test",
    process.env.LOCAL_SERVICE_DEMO_PASSWORD ?? "demo-password",
  );
  await expect.poll(() => asked).toBe(true);
  await expect(page.getByTestId("not-found-page")).toHaveCount(0);
  release();
  await expect(page).toHaveURL(/\/dashboard$/);
  await expect(globalTitle(page)).toHaveText("Dashboard");
  await expect(page.getByTestId("not-found-page")).toHaveCount(0);
});
