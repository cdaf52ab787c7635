import { expect, test, type Page } from "./support/test";
import { keepSession, signInThroughService } from "./support/clientHarness";
import { apiOrigin } from "./support/environment";
import { resetService } from "./support/service";

test.use({ timezoneId: "UTC" });

const formatting = {
  dateFormat: "d.m.Y",
  separatorDecimal: ",",
  separatorThousand: ".",
  currencySymbol: "€",
  currencySpacing: " ",
  currencyPlacement: "symbol_after",
};

test.beforeEach(async ({ page, request }) => {
  await resetService(request);
  const tokens = await signInThroughService(request);
  await keepSession(page, tokens);
  // The user's formatting as the service answers it after they chose it in their preferences.
  await page.route(`${apiOrigin}/api/v1/me/settings`, async (route) => {
    if (route.request().method() !== "GET") return route.fallback();
    const answer = await route.fetch();
    const body = (await answer.json()) as { values?: object; formatting?: object };
    await route.fulfill({
      response: answer,
      json: { ...body, formatting: { ...body.formatting, ...formatting } },
    });
  });
});

async function firstRecordCells(page: Page) {
  await page.goto("/design-system/lists?sort=reference&direction=asc");
  const row = page.locator(".qv-table tbody tr").filter({ hasText: "REF-0001" });
  await expect(row).toHaveCount(1);
  const header = await page.locator(".qv-table thead th").allInnerTexts();
  const cell = (label: string) => row.locator("td").nth(header.findIndex((text) => text.trim() === label));
  return { balance: cell("Balance"), createdOn: cell("Created on") };
}

test("the sample list shows its balance and dates in the user's formats and blurs the balance in privacy mode", async ({
  page,
}) => {
  const { balance, createdOn } = await firstRecordCells(page);
  await expect(balance).toHaveText("-500,00 €");
  await expect(createdOn).toHaveText("01.01.2024");
  await expect(balance.locator(".qv-sensitive")).toHaveCSS("filter", "none");

  await page.evaluate(() => window.localStorage.setItem("qv-privacy", "on"));
  await page.reload();
  const shown = await firstRecordCells(page);
  await expect(shown.balance.locator(".qv-sensitive")).toHaveCSS("filter", /blur/);
});

test("notifications show their dates in the user's format and their kinds as words", async ({ page }) => {
  await page.goto("/notifications");
  const first = page.locator(".account-notification").filter({ hasText: "Your invoice export is ready." });
  await expect(first).toContainText("02.03.2026 09:15");
  await expect(first).toContainText("Export · Documents");
  await expect(first).not.toContainText("3/2/2026");
});

test("the pending code's validity shows in the user's format", async ({ page }) => {
  await page.route(`${apiOrigin}/api/v1/change-password-info`, (route) =>
    route.fulfill({ json: { hasPendingToken: true, tokenEndAt: "2026-12-14T08:39:58.928Z" } }),
  );
  await page.goto("/profile/change-password");
  await expect(page.getByText("Verification code sent. Valid until 14.12.2026 08:39.")).toBeVisible();
});
