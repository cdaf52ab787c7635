import { expect, test, type Page } from "../support/test";
import { signedInDocumentPage } from "./signedInDocuments";

test.beforeEach(async ({ page, request }) => {
  await signedInDocumentPage(page, request);
});

const editorLines = (page: Page) => page.locator("#document-form-lines-section tbody > tr");

async function chooseOption(page: Page, label: string, option: string) {
  await page.getByRole("combobox", { name: new RegExp(`^${label}\\*?$`) }).click();
  await page.getByRole("option", { name: option, exact: true }).click();
}

test("a new payment term is listed at once and offered in a new invoice", async ({ page }) => {
  await page.goto("/settings/payment-terms");
  await expect(page.getByRole("link", { name: "Net 30 days" })).toBeVisible({ timeout: 30_000 });
  await page.getByRole("link", { name: "+ New payment term" }).click();
  await page.getByRole("textbox", { name: "Name*" }).fill("Net 45 days");
  await chooseOption(page, "Document type", "Invoice");
  await chooseOption(page, "Language", "English");
  await page.getByRole("textbox", { name: "Payment days" }).fill("45");
  await page.getByRole("button", { name: "Create payment term" }).click();
  await expect(page).toHaveURL(/\/settings\/payment-terms$/);
  await expect(page.getByRole("link", { name: "Net 45 days" })).toBeVisible();

  await page.goto("/documents/invoice/create");
  await expect(editorLines(page)).toHaveCount(1, { timeout: 30_000 });
  await page.getByRole("button", { name: "Document settings", exact: true }).click();
  await expect(
    page.getByRole("combobox", { name: /Payment term/ }).getByRole("option", { name: "Net 45 days" }),
  ).toHaveCount(1);
});

test("a new number sequence is offered by the editor's number field at once", async ({ page }) => {
  test.slow(); // two editor loads around a settings page
  await page.goto("/documents/invoice/create");
  await expect(editorLines(page)).toHaveCount(1, { timeout: 30_000 });

  await page.goto("/settings/sequence-numbers/create");
  await page.getByRole("textbox", { name: "Name*" }).fill("Web shop");
  await chooseOption(page, "Type", "Invoice");
  await chooseOption(page, "Format", "[sign][number]");
  await page.getByRole("textbox", { name: "Sign" }).fill("WEB");
  await page.getByRole("button", { name: "Create sequence" }).click();
  await expect(page.getByRole("link", { name: "Web shop" })).toBeVisible();

  await page.goto("/documents/invoice/create");
  await expect(editorLines(page)).toHaveCount(1, { timeout: 30_000 });
  await page.getByRole("button", { name: "Pick sequence" }).click();
  await page.getByRole("menuitem", { name: "Web shop" }).click();
  await expect(page.locator(".qv-sequence-menu")).toHaveCount(0);
  await expect(
    page.getByRole("button", { name: "Pick sequence" }).locator("xpath=..").locator("input"),
  ).toHaveValue("WEB001");
});

test("refusals show under their fields, and system records offer no Delete", async ({ page }) => {
  await page.goto("/settings/units/create");
  await page.getByRole("switch", { name: "Colli unit" }).check();
  await page.getByRole("button", { name: "Create unit" }).click();
  await expect(page.getByText("Give the unit a name.")).toBeVisible();
  await expect(page.getByText("Give the number of items in one colli.")).toBeVisible();

  await page.goto("/settings/units");
  const pieces = page.getByRole("row").filter({ hasText: "Pieces" });
  await expect(pieces.getByRole("link", { name: "Edit" })).toBeVisible();
  await expect(pieces.getByRole("button", { name: "Actions", exact: true })).toHaveCount(0);
  const hours = page.getByRole("row").filter({ hasText: "Hours" });
  await hours.getByRole("button", { name: "Actions", exact: true }).click();
  await page.getByRole("menu", { name: "Actions" }).getByRole("menuitem", { name: "Delete" }).click();
  await page.getByRole("dialog").getByRole("button", { name: "Delete" }).click();
  await expect(page.getByRole("link", { name: "Hours" })).toHaveCount(0);
});

test("a new workflow status is offered in the editor at once", async ({ page }) => {
  await page.goto("/documents/invoice/create");
  await expect(editorLines(page)).toHaveCount(1, { timeout: 30_000 });

  await page.goto("/settings/workflow-statuses");
  await page.getByRole("button", { name: "Quote", exact: true }).click();
  await expect(page.getByRole("link", { name: "Waiting for customer" })).toBeVisible();
  await expect(page.getByRole("link", { name: "In review" })).toHaveCount(0);
  await page.getByRole("link", { name: "+ New status" }).click();
  await page.getByRole("textbox", { name: "Status*" }).fill("Ready to ship");
  await chooseOption(page, "Type", "Invoice");
  await page.getByRole("button", { name: "Create status" }).click();
  await expect(page.getByRole("link", { name: "Ready to ship" })).toBeVisible();

  await page.goto("/documents/invoice/create");
  await expect(editorLines(page)).toHaveCount(1, { timeout: 30_000 });
  await page.getByRole("button", { name: "Labels & workflow", exact: true }).click();
  await expect(page.getByRole("option", { name: "Ready to ship" })).toHaveCount(1);
});
