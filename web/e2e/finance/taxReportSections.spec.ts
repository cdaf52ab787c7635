import { expect, test } from "../support/test";

import { signedInFresh } from "../support/signedInPage";

test.beforeEach(async ({ page, request }) => {
  await signedInFresh(page, request);
});

test("a section without code is refused under Code; saved with an empty line it lands at line 0", async ({
  page,
}) => {
  await page.goto("/finance/tax-report-sections");
  await page.getByRole("link", { name: "+ New section" }).click();
  await page.getByLabel("Description").fill("Export outside the union");
  await page.getByRole("button", { name: "Save" }).click();
  await expect(page.getByText("Give the section its code.")).toBeVisible();

  await page.getByLabel("Code").fill("3b");
  await page.getByRole("button", { name: "Save" }).click();
  await expect(page.getByText("Report section created.")).toBeVisible();
  const row = page.getByRole("row").filter({ hasText: "Export outside the union" });
  await expect(row.getByRole("cell").first()).toHaveText("0");
  await expect(row).toContainText("3b");
});

test("a system section can be edited but not deleted; the company's own is deleted", async ({ page }) => {
  await page.goto("/finance/tax-report-sections");
  const header = page.getByRole("row").filter({ hasText: "1 Supplies in this country" });
  await expect(header).toContainText("header");
  await expect(header.getByRole("link")).toHaveCount(0);

  const system = page.getByRole("row").filter({ hasText: "Input tax" });
  await expect(system).toContainText("sum/account");
  await system.getByRole("button", { name: "Actions" }).click();
  const menu = page.locator(".row-actions-menu");
  await expect(menu.getByRole("menuitem", { name: "Edit" })).toBeVisible();
  await expect(menu.getByRole("menuitem", { name: "Delete" })).toHaveCount(0);
  await page.keyboard.press("Escape");

  const own = page.getByRole("row").filter({ hasText: "Private use adjustments" });
  await own.getByRole("button", { name: "Actions" }).click();
  await menu.getByRole("menuitem", { name: "Delete" }).click();
  const dialog = page.getByRole("dialog", { name: /report section/ });
  await expect(dialog).toContainText("Remove section X1? This cannot be undone.");
  await dialog.getByRole("button", { name: "Delete" }).click();
  await expect(page.getByText("Report section deleted.")).toBeVisible();
  await expect(own).toHaveCount(0);
});
