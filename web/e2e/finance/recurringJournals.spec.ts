import { expect, test, type Page } from "../support/test";

import { signedInFresh } from "../support/signedInPage";

test.beforeEach(async ({ page, request }) => {
  await signedInFresh(page, request);
});

const lineRow = (page: Page, index: number) =>
  page.getByRole("region", { name: "Lines" }).locator("tbody tr").nth(index);

test("repeating a posted entry from a past date reports what posted at once, lists it and stops it", async ({
  page,
}) => {
  await page.goto("/finance/journal-entries/4");
  await page.getByRole("button", { name: "Repeat this entry" }).click();
  const dialog = page.getByRole("dialog", { name: "Repeat this entry" });
  const name = dialog.getByLabel("Name");
  await expect(name).toHaveValue("Bank charges correction");
  await name.fill("Quarter fees repeat");

  const first = dialog.getByLabel("First repeat");
  await expect(first).toHaveValue("2026-12-12");
  await dialog.getByLabel("Repeat", { exact: true }).selectOption({ label: "Every quarter" });
  await expect(first).toHaveValue("2027-02-12");
  await first.fill("2026-09-12");
  await dialog.getByLabel("Repeat", { exact: true }).selectOption({ label: "Every month" });
  await expect(first).toHaveValue("2026-09-12");
  await dialog.getByLabel("Last repeat (optional)").fill("2026-11-12");
  await dialog.getByRole("button", { name: "Repeat it" }).click();

  await expect(page.getByText("Repeating. 3 already posted; the next is on —.")).toBeVisible();
  await expect(page).toHaveURL(/\/finance\/recurring-journals$/);
  const row = page.getByRole("row").filter({ hasText: "Quarter fees repeat" });
  await expect(row).toContainText("Every month");
  await expect(row).toContainText("Finished");
  await expect(row).toContainText("2026-11-12 (3)");

  await row.getByRole("button", { name: "Stop it" }).click();
  const confirm = page.getByRole("dialog", { name: 'Stop "Quarter fees repeat"?' });
  await expect(confirm).toContainText("The 3 entries it already posted stay on the books");
  await confirm.getByRole("button", { name: "Stop it" }).click();
  await expect(page.getByText("Stopped. What it posted stays on the books.")).toBeVisible();
  await expect(row).toHaveCount(0);
});

test("a paused repetition says why it did not post and resumes", async ({ page }) => {
  await page.goto("/finance/recurring-journals");
  const row = page.getByRole("row").filter({ hasText: "Monthly bank charges" });
  await expect(row).toContainText("Saved as drafts to check and post");
  await expect(row).toContainText("Not posted — The period is locked.");
  await expect(row).toContainText("until 2027-06-12");
  await row.getByRole("button", { name: "Resume" }).click();
  await expect(row).toContainText("Active");
  await expect(row.getByRole("button", { name: "Pause" })).toBeVisible();
  await expect(row).not.toContainText("Not posted");
});

test("a journal raised from a bank line keeps its bank side, posts, and reconciles the line only once", async ({
  page,
}) => {
  await page.goto("/finance/manual-journal/new?bankStatementLineId=71");
  await expect(
    page.getByText("Raised from a bank transaction from ACME RETAIL GMBH. The bank line below is fixed", {
      exact: false,
    }),
  ).toBeVisible();
  await expect(lineRow(page, 0).getByLabel("Ledger account")).toBeDisabled();
  await expect(lineRow(page, 0).getByLabel("Debit")).toHaveValue("250");
  await expect(page.getByRole("textbox", { name: "Description" }).first()).toHaveValue(
    "Payment for workshop",
  );
  await lineRow(page, 1).getByLabel("Ledger account").selectOption({ label: "8000 · Revenue" });
  await lineRow(page, 1).getByLabel("Credit").fill("250");
  await page.getByRole("button", { name: "Post", exact: true }).click();
  await expect(page.getByText("Entry posted.")).toBeVisible();
  await expect(page).toHaveURL(/\/finance\/bank-statements\/7$/);

  await page.goto("/finance/manual-journal/new?bankStatementLineId=71");
  await lineRow(page, 1).getByLabel("Ledger account").selectOption({ label: "8000 · Revenue" });
  await lineRow(page, 1).getByLabel("Credit").fill("250");
  await page.getByRole("button", { name: "Post", exact: true }).click();
  await expect(page.getByText("This bank transaction is already reconciled.")).toBeVisible();
  await expect(page).toHaveURL(/\/finance\/manual-journal\/new/);
});
