import { expect, test, type APIRequestContext, type Page } from "../support/test";
import { readFile } from "node:fs/promises";
import { signInThroughService } from "../support/clientHarness";
import { resetService } from "../support/service";
import { keepSignedIn } from "../support/signedInPage";

async function signIn(page: Page, request: APIRequestContext): Promise<void> {
  const { token } = await signInThroughService(request);
  await keepSignedIn(page, token);
}

test.beforeEach(async ({ page, request }) => {
  await resetService(request);
  await signIn(page, request);
});

test("a report with a default quarter shows it with Reset on the first visit", async ({ page }) => {
  await page.goto("/report/invoices");
  await expect(page.getByText("Invoices total")).toBeVisible({ timeout: 30_000 });
  await expect(page.getByRole("button", { name: /This quarter/ })).toBeVisible();
  await expect(page.getByRole("button", { name: "Reset" })).toBeVisible();
  await expect(page.getByText(/Showing 1 to \d+ of \d+ rows/)).toBeVisible();

  await page.getByRole("button", { name: /This quarter/ }).click();
  await page.getByRole("button", { name: "All time" }).click();
  await expect(page).toHaveURL(/filter=all/);
  await page.getByRole("button", { name: "Reset" }).click();
  await expect(page).toHaveURL(/\/report\/invoices$/);
  await expect(page.getByRole("button", { name: /This quarter/ })).toBeVisible();
});

test("the old declaration address lands on the tax return", async ({ page }) => {
  await page.goto("/report/vat-declaration");
  await expect(page).toHaveURL(/\/report\/tax-return$/);
  await expect(page.getByRole("heading", { name: /^VAT declaration/ })).toBeVisible({ timeout: 30_000 });
});

test("an export saves the file under the service's name", async ({ page }) => {
  await page.goto("/report/balance?filter=thisYear");
  await expect(page.getByText("Net", { exact: true })).toBeVisible({ timeout: 30_000 });
  const download = page.waitForEvent("download");
  await page.getByRole("button", { name: "CSV" }).click();
  const file = await download;
  expect(file.suggestedFilename()).toMatch(/^balance-\d{4}-01-01-\d{4}-12-31\.csv$/);
  expect(await readFile(await file.path(), "utf8")).toContain("ledgerAccountId");
});

test("the ledger account report takes the default account and Back skips the empty state", async ({
  page,
}) => {
  await page.goto("/report/balance");
  await expect(page.getByText("Net", { exact: true })).toBeVisible({ timeout: 30_000 });
  await page.goto("/report/ledger-account");
  await expect(page).toHaveURL(/ledgerAccountId=\d+/, { timeout: 30_000 });
  await expect(page.getByText(/^Journal lines \(\d+\)$/)).toBeVisible();
  await expect(page.getByLabel("Ledger account")).not.toHaveValue("");
  await page.goBack();
  await expect(page).toHaveURL(/\/report\/balance$/);
});
