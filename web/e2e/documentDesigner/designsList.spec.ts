import { expect, test, type Page } from "../support/test";
import { keepSession, signInThroughService } from "../support/clientHarness";
import { resetService } from "../support/service";

test.beforeEach(async ({ page, request }) => {
  await resetService(request);
  const tokens = await signInThroughService(request);
  await keepSession(page, tokens);
});

const rowOf = (page: Page, name: string) =>
  page.getByRole("row").filter({ has: page.getByRole("link", { name, exact: true }) });

async function rowAction(page: Page, name: string, action: string) {
  await rowOf(page, name).getByRole("button", { name: "Actions" }).click();
  await page.locator(".row-actions-menu").getByText(action, { exact: true }).click();
}

test("a new layout is created and opens; a blank name sends nothing", async ({ page }) => {
  await page.goto("/settings/document-designs");
  await expect(rowOf(page, "Standard")).toContainText("default");
  await expect(rowOf(page, "Standard")).toContainText("system");
  await page.getByRole("button", { name: "+ Add layout" }).click();
  const dialog = page.getByRole("dialog", { name: "New design" });
  await dialog.getByLabel("Name").fill("   ");
  await dialog.getByRole("button", { name: "Create & open editor" }).click();
  await expect(dialog).toBeVisible();
  await dialog.getByLabel("Name").fill("  Letterhead ");
  await dialog.getByRole("button", { name: "Create & open editor" }).click();
  await expect(page.getByRole("status").filter({ hasText: "Design created." })).toBeVisible();
  await expect(page).toHaveURL(/\/settings\/document-design-editor\/4$/);
  await expect(page.locator(".qv-editor-body .doc-canvas")).toBeVisible({ timeout: 30_000 });
  await page.goto("/settings/document-design-editor/99");
  await expect(page.getByRole("alert")).toContainText("Failed to load editor: This design no longer exists.");
  await page.getByRole("link", { name: "Back to designs" }).click();
  await expect(rowOf(page, "Letterhead")).toBeVisible();
});

test("row actions: default, duplicate and delete; a refused delete keeps the dialog", async ({ page }) => {
  await page.goto("/settings/document-designs");
  await rowOf(page, "Standard").getByRole("button", { name: "Actions" }).click();
  const menu = page.locator(".row-actions-menu");
  await expect(menu.getByText("Set default", { exact: true })).toHaveCount(0);
  await expect(menu.getByText("Delete", { exact: true })).toHaveCount(0);
  await page.keyboard.press("Escape");

  await rowAction(page, "Notes and bank details", "Duplicate");
  await expect(page.getByRole("status").filter({ hasText: "Successfully duplicated." })).toBeVisible();
  await rowAction(page, "Notes and bank details (copy)", "Set default");
  await expect(page.getByRole("status").filter({ hasText: "Default updated." })).toBeVisible();
  await expect(rowOf(page, "Notes and bank details (copy)")).toContainText("default");
  await expect(rowOf(page, "Standard")).not.toContainText("default");

  await page.route("**/api/v1/document-designs/2", (route) =>
    route.fulfill({ status: 500, contentType: "application/json", body: '{"message":"Disk full."}' }),
  );
  await rowAction(page, "Notes and bank details", "Delete");
  const dialog = page.getByRole("dialog", { name: "Delete design" });
  await expect(dialog).toContainText("Delete Notes and bank details? This cannot be undone.");
  await dialog.getByRole("button", { name: "Delete" }).click();
  await expect(page.getByRole("alert").filter({ hasText: "Disk full." })).toBeVisible();
  await expect(dialog).toBeVisible();
  await page.unroute("**/api/v1/document-designs/2");
  await dialog.getByRole("button", { name: "Delete" }).click();
  await expect(page.getByRole("status").filter({ hasText: "Design deleted." })).toBeVisible();
  await expect(rowOf(page, "Notes and bank details")).toHaveCount(0);
});
