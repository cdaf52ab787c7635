import { expect, test } from "../support/test";
import { keepSession, signInThroughService } from "../support/clientHarness";
import { resetService } from "../support/service";

test.beforeEach(async ({ page, request }) => {
  await resetService(request);
  const tokens = await signInThroughService(request);
  await keepSession(page, tokens);
});

test("language and type filters stay in the address and return to page 1", async ({ page }) => {
  await page.goto("/settings/email-designs?page=2&pageSize=10");
  await page.getByRole("combobox", { name: "All languages" }).selectOption("de");
  await page.getByRole("combobox", { name: "All types" }).selectOption("template");
  await expect(page).toHaveURL(/locale=de/);
  await expect(page).toHaveURL(/designType=template/);
  await expect(page).not.toHaveURL(/page=2/);
  await expect(page.getByRole("link", { name: "Klassische Vorlage" })).toBeVisible();
  await expect(page.getByRole("link", { name: "Rechnungsrahmen" })).toHaveCount(0);
});

test("a new design based on a template opens in the designer; blank names create nothing", async ({
  page,
}) => {
  await page.goto("/settings/email-designs");
  await page.getByRole("button", { name: "+ Add design" }).click();
  const modal = page.getByRole("dialog", { name: "New email design" });
  await modal.getByLabel("Name").fill("   ");
  await modal.getByRole("button", { name: "Create & open editor" }).click();
  await expect(modal).toBeVisible();
  await modal.getByLabel("Name").fill("Autumn news");
  await modal.getByLabel("Based on template").selectOption({ label: "Modern template" });
  await modal.getByLabel("Type").selectOption("template");
  await expect(modal.getByLabel("Based on template")).toHaveValue("");
  await modal.getByLabel("Based on template").selectOption({ label: "Modern template" });
  await modal.getByLabel("Language").selectOption("de");
  await expect(modal.getByLabel("Based on template")).toHaveValue("");
  await modal.getByLabel("Language").selectOption("en");
  await modal.getByLabel("Based on template").selectOption({ label: "Modern template" });
  await modal.getByRole("button", { name: "Create & open editor" }).click();
  await expect(page).toHaveURL(/\/settings\/email-design-editor\/\d+$/);
  await expect(page.getByRole("textbox", { name: "Template Name" })).toHaveValue("Autumn news");
  await expect(page.getByRole("heading", { name: "Modern header" })).toBeVisible();
});

test("a design is duplicated and deleted after the question", async ({ page }) => {
  await page.goto("/settings/email-designs?search=Standard");
  // The page's first load on a busy machine.
  await expect(page.getByRole("link", { name: "Standard frame" })).toBeVisible({ timeout: 30_000 });
  await page
    .getByRole("row", { name: /Standard frame/ })
    .getByRole("button", { name: "Actions" })
    .click();
  await page.locator(".row-actions-menu").getByText("Duplicate").click();
  await expect(page.getByRole("link", { name: "Standard frame (copy)" })).toBeVisible();
  await page
    .getByRole("row", { name: /Standard frame \(copy\)/ })
    .getByRole("button", { name: "Actions" })
    .click();
  await page.locator(".row-actions-menu").getByText("Delete").click();
  const dialog = page.getByRole("dialog", { name: "Delete email design" });
  await expect(dialog).toContainText("Delete Standard frame (copy)? This cannot be undone.");
  await dialog.getByRole("button", { name: "Delete" }).click();
  await expect(page.getByRole("link", { name: "Standard frame (copy)" })).toHaveCount(0);
});
