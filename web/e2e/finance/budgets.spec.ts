import { expect, test } from "../support/test";
import { pick, signedInFresh } from "../hr/support";

test.beforeEach(async ({ page, request }) => signedInFresh(page, request));

test("a line without a period is dropped on save, and a locked budget can no longer be edited", async ({
  page,
}) => {
  await page.goto("/budgeting/budgets");
  await page.getByRole("link", { name: "Open Operating budget 2026" }).click();
  await expect(page).toHaveURL(/\/budgeting\/budgets\/1$/);
  const summary = page.getByRole("table", { name: "Summary" });
  await expect(summary.getByRole("row", { name: /Net result/ })).toBeVisible();

  const lines = page.getByRole("table", { name: "Lines" });
  await expect(lines.locator("tbody tr")).toHaveCount(3);
  await page.getByRole("button", { name: "+ Add line" }).click();
  await pick(lines.locator("#budget-line-account-3"), "4500");
  await lines.locator("tbody tr").nth(3).getByLabel("Amount").fill("75");
  await page.getByRole("button", { name: "Save lines" }).click();
  await expect(page.getByText("Budget lines saved.")).toBeVisible();
  await expect(lines.locator("tbody tr")).toHaveCount(3);
  await expect(lines).not.toContainText("4500");

  await page.getByRole("button", { name: "Lock" }).click();
  await expect(page.getByText("Budget locked.")).toBeVisible();
  await expect(page.getByRole("button", { name: "+ Add line" })).toHaveCount(0);
  await expect(page.getByRole("button", { name: "Save lines" })).toHaveCount(0);
  await expect(page.getByRole("button", { name: "Approve" })).toHaveCount(0);
  await expect(lines.getByRole("button", { name: "Remove" }).first()).toBeDisabled();
});

test("a cost centre cannot be put below itself or one of its own", async ({ page }) => {
  await page.goto("/budgeting/cost-centers");
  await page.getByRole("row").filter({ hasText: "OPS" }).getByRole("button", { name: "Edit" }).click();
  const dialog = page.getByRole("dialog", { name: "Edit cost center" });
  await dialog.getByLabel("Parent cost center").click();
  const options = page.getByRole("listbox").getByRole("option");
  await expect(options).toHaveText(["Sales", "Region North"]);
});
