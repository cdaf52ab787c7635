import { expect, test, type Page } from "../support/test";

import { signedInFresh } from "../support/signedInPage";

test.beforeEach(async ({ page, request }) => {
  await signedInFresh(page, request);
});

const lineRow = (page: Page, index: number) =>
  page.getByRole("region", { name: "Lines" }).locator("tbody tr").nth(index);

test("a manual journal cannot post unbalanced; once balanced it posts and opens as an entry", async ({
  page,
}) => {
  await page.goto("/finance/journal-entries");
  await page.getByRole("link", { name: "+ New manual entry" }).click();
  await expect(page).toHaveURL(/\/finance\/manual-journal\/new$/);

  await page.getByRole("textbox", { name: "Description" }).first().fill("Prepaid insurance");
  await lineRow(page, 0).getByLabel("Ledger account").selectOption({ label: "1300 · Prepaid expenses" });
  await lineRow(page, 0).getByLabel("Debit").fill("300");
  await lineRow(page, 1).getByLabel("Ledger account").selectOption({ label: "1100 · Bank current account" });
  await lineRow(page, 1).getByLabel("Credit").fill("299.99");
  const post = page.getByRole("button", { name: "Post", exact: true });
  await expect(post).toBeDisabled();
  await expect(page.getByText("Difference: EUR 0.01")).toBeVisible();
  await expect(lineRow(page, 1).getByRole("button", { name: "Remove" })).toBeEnabled();

  await lineRow(page, 1).getByLabel("Credit").fill("300");
  await expect(page.getByText("Balanced", { exact: true })).toBeVisible();
  await post.click();
  await expect(page.getByText("Entry posted.")).toBeVisible();
  await expect(page).toHaveURL(/\/finance\/journal-entries\/?$/);

  const row = page.getByRole("row").filter({ hasText: "Prepaid insurance" });
  await expect(row).toContainText("Posted");
  await expect(row).toContainText("300,00");
  await row.getByRole("link").click();
  await expect(page.getByRole("region", { name: "Lines" })).toContainText("Prepaid expenses");
  await expect(page.getByText("Debit and credit do not match", { exact: false })).toHaveCount(0);
});

test("a posted manual entry is read only and reverses into a new entry", async ({ page }) => {
  await page.goto("/finance/manual-journal/4");
  await expect(
    page.getByText("This entry is posted and can no longer be edited.", { exact: false }),
  ).toBeVisible();
  await expect(
    page.getByText("Flagged at posting: Posted in a period that was already reported."),
  ).toBeVisible();
  await expect(lineRow(page, 0).getByLabel("Debit")).toBeDisabled();
  await expect(page.getByRole("button", { name: "Save draft" })).toHaveCount(0);
  await page.getByRole("button", { name: "Reverse entry" }).click();
  await expect(page.getByText("Entry reversed.")).toBeVisible();

  await expect(
    page.getByRole("row").filter({ hasText: "Reversal of: Bank charges correction" }),
  ).toContainText("Posted");
  await expect(
    page
      .getByRole("row")
      .filter({ hasText: "Bank charges correction" })
      .filter({ hasNotText: "Reversal of" }),
  ).toContainText("Reversed");
});

test("a draft is deleted after its confirmation; the last line cannot be removed", async ({ page }) => {
  await page.goto("/finance/manual-journal/7");
  await expect(page.getByRole("button", { name: "Post", exact: true })).toBeDisabled();
  await lineRow(page, 1).getByRole("button", { name: "Remove" }).click();
  await expect(lineRow(page, 0).getByRole("button", { name: "Remove" })).toBeDisabled();
  await page.getByRole("button", { name: "Delete draft" }).click();
  const dialog = page.getByRole("dialog", { name: "Delete draft entry" });
  await expect(dialog).toContainText("This removes the draft and its lines. It cannot be undone.");
  await dialog.getByRole("button", { name: "Delete" }).click();
  await expect(page.getByText("Draft entry deleted.")).toBeVisible();
  await expect(page.getByRole("row").filter({ hasText: "Accrued energy costs" })).toHaveCount(0);
});

test("the ledger-account select narrows the list to entries on that account", async ({ page }) => {
  await page.goto("/finance/journal-entries");
  await expect(page.getByRole("row").filter({ hasText: "Invoice INV-1001" })).toBeVisible();
  await page.getByLabel("All ledger accounts").selectOption({ label: "4900 Bank charges" });
  await expect(page.getByRole("row").filter({ hasText: "Bank charges correction" })).toBeVisible();
  await expect(page.getByRole("row").filter({ hasText: "Invoice INV-1001" })).toHaveCount(0);
});
