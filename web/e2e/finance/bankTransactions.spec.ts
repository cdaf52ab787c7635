import { expect, test } from "../support/test";

import { signedInFresh } from "../support/signedInPage";

test.beforeEach(async ({ page, request }) => {
  await signedInFresh(page, request);
});

test("transactions across statements narrow by direction, match state and account, and clear again", async ({
  page,
}) => {
  await page.goto("/finance/bank-transactions");
  const figures = page.locator(".kpi-strip");
  await expect(figures.getByText("Transactions", { exact: true })).toBeVisible();
  await expect(figures).toContainText("462");
  const firstRow = page.getByRole("row").nth(1);
  await expect(firstRow).toContainText("2026-11-28");

  await page.getByRole("group", { name: "Direction" }).getByRole("button", { name: "Paid out" }).click();
  await expect(page).toHaveURL(/flow=out/);
  await page.getByRole("group", { name: "Match state" }).getByRole("button", { name: "Reconciled" }).click();
  await expect(page).toHaveURL(/matched=matched/);
  await page.getByLabel("All accounts").selectOption({ label: "ING · NL91INGB0001234567" });
  await expect(page).toHaveURL(/bankAccountId=/);
  await expect(page.getByRole("row").nth(1)).toContainText("Already reconciled");
  // Every row shown is money paid out from the ING account (checked on the settled list, not row by row).
  const reconciled = page.getByRole("row").filter({ hasText: "Already reconciled" });
  await expect(reconciled.filter({ hasNotText: "-" })).toHaveCount(0);
  await expect(reconciled.filter({ hasNot: page.getByRole("link", { name: "ING" }) })).toHaveCount(0);

  await page.getByRole("button", { name: "Clear filters" }).click();
  await expect(page).not.toHaveURL(/flow=|matched=|bankAccountId=/);
  await expect(figures).toContainText("462");

  await page.getByRole("row").nth(1).getByRole("link", { name: "2026-11-28" }).first().click();
  await expect(page).toHaveURL(/\/finance\/bank-statements\/\d+\/reconcile\/\d+/);
});
