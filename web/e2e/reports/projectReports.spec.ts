import { expect, test } from "../support/test";
import { readFile } from "node:fs/promises";
import { callService, signedInFresh } from "../projects/support";

test("the project report weighs today's hours against the budget, narrows to a project and exports; the timesheet report counts them", async ({
  page,
  request,
}) => {
  const token = await signedInFresh(page, request);
  const created = await callService(request, token, "POST", "/api/v1/projects", {
    projectName: "Store fit-out",
    accountId: 2,
    projectStatus: "active",
    projectType: "time_material",
    invoiceMethod: "project_hour",
    budgetType: "total_project_hours",
    projectBudgetHrs: 1,
    timeFrame: false,
    tasks: [{ taskId: 1, isBillable: true, taskBudget: null, taskHourlyRate: null }],
  });
  const projectId = String(((await created.json()) as { id: number }).id);
  const today = new Date().toISOString().slice(0, 10);
  const logged = await callService(request, token, "POST", "/api/v1/timesheets", {
    dateAdded: today,
    projectId,
    taskId: 1,
    teamId: 1,
    timeAdded: 90,
  });
  expect(logged.status()).toBe(201);

  await page.goto("/report/projects");
  const row = page.getByRole("row", { name: /Store fit-out/ });
  await expect(row).toContainText("1.5h", { timeout: 30_000 });
  await expect(row.getByText("150%")).toHaveClass(/text-danger/);
  await expect(row.getByRole("progressbar")).toHaveAttribute("aria-valuenow", "100");

  await page.getByLabel("Project", { exact: true }).selectOption({ label: "Store fit-out" });
  await expect(page).toHaveURL(new RegExp(`projectId=${projectId}`));
  const table = page.locator(".card").filter({ hasText: "Projects in this period" });
  await expect(table.getByRole("row")).toHaveCount(2);
  await expect(page.locator(".kpi-strip__cell").filter({ hasText: "Hours logged" })).toContainText("1h");

  const download = page.waitForEvent("download");
  await page.getByRole("group", { name: "Export" }).getByRole("button", { name: "CSV" }).click();
  const file = await download;
  expect(file.suggestedFilename()).toMatch(/^projects-\d{4}-\d{2}-01-\d{4}-\d{2}-\d{2}\.csv$/);
  expect(await readFile(await file.path(), "utf8")).toContain("Store fit-out");

  await page.goto(`/report/timesheets?projectId=${projectId}`);
  await expect(page.locator(".report-count-card").filter({ hasText: "Today" })).toContainText("1h 30m");
  await expect(page.getByRole("row", { name: /Dana Demo/ })).toContainText("1.5h");
  await expect(page.getByRole("link", { name: "Timesheet list" })).toHaveAttribute("href", "/timesheet");
});
