import { expect, test } from "../support/test";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { signedInDocumentPage } from "./signedInDocuments";

const fixture = path.join(path.dirname(fileURLToPath(import.meta.url)), "../fixtures/products-import.xlsx");

test.beforeEach(async ({ page, request }) => {
  await signedInDocumentPage(page, request);
});

test("products import from a spreadsheet, matched, reviewed and imported", async ({ page }) => {
  await page.goto("/import/product");
  await expect(page.getByRole("heading", { name: "Import products" })).toBeVisible({ timeout: 30_000 });

  const [download] = await Promise.all([
    page.waitForEvent("download"),
    page.getByRole("button", { name: "Download Template (.xlsx)" }).click(),
  ]);
  expect(download.suggestedFilename()).toBe("product-import-template.xlsx");

  await page.getByRole("button", { name: "My file is ready" }).click();
  await page.getByLabel("Select file to upload").setInputFiles(fixture);
  await page.getByRole("button", { name: "Continue" }).click();

  await expect(page.getByRole("heading", { name: "Match your columns" })).toBeVisible();
  const table = page.locator(".import-mapping-table");
  await expect(table.locator("tbody tr")).toHaveCount(4);
  await expect(page.getByText("3 of 4 columns will be imported.")).toBeVisible();
  // A field one column has taken is not offered to another.
  await page.getByRole("combobox", { name: "Colour" }).click();
  await expect(page.getByRole("option", { name: "Description" })).toBeVisible();
  await expect(page.getByRole("option", { name: "Name", exact: true })).toHaveCount(0);
  await page.keyboard.press("Escape");

  await page.getByRole("button", { name: "Upload and review" }).click();
  await expect(page.getByRole("heading", { name: "Check before importing" })).toBeVisible();
  await expect(page.locator(".qv-alert-error")).toContainText("Row 3: the name is missing.");
  await expect(page.locator(".qv-alert-success")).toHaveText("2 products ready to import. 1 skipped.");
  await expect(page.locator(".qv-alert-warning")).toContainText('ignored: "Colour".');
  await expect(page.locator(".import-preview-table")).toContainText("Import shade");

  await page.getByRole("button", { name: "Import now" }).click();
  await expect(page.getByText("Import completed.")).toBeVisible();
  await expect(page.getByText("2 products imported.")).toBeVisible();
  await expect(page).toHaveURL(/\/product$/);
  await page.getByRole("searchbox").first().fill("Import shade");
  await expect(page.getByRole("link", { name: "Import shade" }).first()).toBeVisible();
});

test("mailing-list contacts without a list point to the mailing lists", async ({ page }) => {
  await page.goto("/import/mail-contact");
  await expect(page.locator(".qv-alert-warning")).toContainText(
    "Contacts are imported into a mailing list. Open the list you want and use its Import button.",
  );
  await expect(page.getByRole("link", { name: "Mailing lists" })).toHaveAttribute(
    "href",
    "/crm/mailing-lists",
  );
  await expect(page.getByRole("button", { name: "My file is ready" })).toHaveCount(0);
});
