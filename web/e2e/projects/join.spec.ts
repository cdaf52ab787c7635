import { expect, test } from "../support/test";
import { signedInFresh } from "./support";

test.beforeEach(async ({ page, request }) => {
  await signedInFresh(page, request);
});

test("a new project takes time on the week, which its page and the approval request then show", async ({
  page,
}) => {
  await page.goto("/project/create");
  await page.getByLabel("Project name").fill("Store fit-out");
  await page.getByLabel("Customer").selectOption({ label: "Bharat Traders" });
  await page.getByRole("button", { name: "Create project" }).first().click();
  await expect(page).toHaveURL(/\/project\/edit\/\d+$/);
  const projectId = /\/project\/edit\/(\d+)$/.exec(page.url())?.[1] ?? "";

  await page.goto("/timesheet?date=2031-06-09");
  await expect(page.getByText("No timesheets this week.")).toBeVisible();
  await page.getByRole("button", { name: "New entry" }).click();
  const dialog = page.getByRole("dialog", { name: "New timesheet entry" });
  await dialog.locator("#ts-entry-project").fill("Store fit-out");
  await page.locator(".select__option", { hasText: "Store fit-out" }).click();
  await dialog.locator("#ts-entry-task").fill("Design");
  await page.locator(".select__option").getByText("Design", { exact: true }).click();
  await dialog.getByLabel("Time added").fill("90");
  await dialog.getByRole("button", { name: "Create" }).click();
  await expect(dialog).toHaveCount(0);
  await expect(page.getByLabel("Store fit-out / Design, Mon 9")).toHaveValue("1h 30m");

  await page.goto(`/project/view/${projectId}`);
  const logged = page.locator(".kpi-strip__cell").filter({ hasText: "Logged hours" });
  await expect(logged).toContainText(/1[.,]5 h/);

  await page.goto(`/project/approvals/new?accountId=2&projectId=${projectId}`);
  const rows = page.locator("tbody tr");
  await expect(rows).toHaveCount(1);
  await expect(rows.first()).toContainText("Store fit-out");
  await expect(rows.first()).toContainText("Design");
});
