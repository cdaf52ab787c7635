import { expect, test } from "./support/test";
import { keepSession, signInThroughService } from "./support/clientHarness";
import { apiOrigin } from "./support/environment";
import { resetService } from "./support/service";

test.beforeEach(async ({ page, request }) => {
  await resetService(request);
  const tokens = await signInThroughService(request);
  await keepSession(page, tokens);
});

test("an odd field in the user's answer never lets an unconfirmed user past verification", async ({
  page,
}) => {
  await page.route(`${apiOrigin}/api/v1/me`, async (route) => {
    const answer = await route.fetch();
    const user = (await answer.json()) as { companies: Array<Record<string, unknown>> };
    await route.fulfill({
      response: answer,
      json: {
        ...user,
        registerConfirmed: false,
        companies: user.companies.map((company) => ({ ...company, name: null })),
      },
    });
  });
  await page.goto("/settings/units");
  await expect(page).toHaveURL(/\/onboarding\/verify/);
});

test("a user that cannot be read shows a retry page, never the page asked for", async ({ page }) => {
  let failing = true;
  await page.route(`${apiOrigin}/api/v1/me`, (route) =>
    failing ? route.fulfill({ status: 503, json: { message: "Busy." } }) : route.fallback(),
  );
  await page.goto("/settings/units");
  await expect(page.getByRole("heading", { name: "Your account could not be loaded" })).toBeVisible();
  await expect(page.locator(".app-topbar")).toHaveCount(0);
  failing = false;
  await page.getByRole("button", { name: "Try again" }).click();
  await expect(page.locator(".app-topbar")).toBeVisible();
  await expect(page).toHaveURL(/\/settings\/units/);
});

test("with the service gone one notice says so, keeps what was typed and leaves when it answers", async ({
  page,
}) => {
  await page.goto("/profile");
  const details = page.locator("section", { hasText: "Personal details" });
  await expect(details.getByLabel("First name")).not.toHaveValue("");
  await page.route(`${apiOrigin}/**`, (route) => route.abort("connectionrefused"));
  await details.getByLabel("First name").fill("Typed while offline");
  await details.getByRole("button", { name: "Save", exact: true }).click();
  const notice = page.getByRole("alert").filter({ hasText: "Cannot reach the service." });
  await expect(notice).toHaveCount(1);
  await expect(details.getByLabel("First name")).toHaveValue("Typed while offline");

  await page.unroute(`${apiOrigin}/**`);
  await expect(notice).toHaveCount(0, { timeout: 30_000 });
  await expect(details.getByLabel("First name")).toHaveValue("Typed while offline");
});
