import { expect, test } from "../support/test";
import { signedInFresh } from "./support";

test.beforeEach(async ({ page, request }) => {
  await signedInFresh(page, request);
});

test("a project is created with the default task lines, refused at its name, and edited", async ({
  page,
}) => {
  await page.goto("/project/create");
  const tasks = page.locator("tbody tr");
  await expect(tasks).toHaveText([/Design/, /Development/]);
  await page.getByRole("button", { name: "Create project" }).first().click();
  await expect(page.getByText("Enter the project's name.")).toBeVisible();

  await page.getByLabel("Project name").fill("Mobile app");
  await page.getByLabel("Customer").selectOption({ label: "Acme Retail GmbH" });
  await page.getByRole("button", { name: "Create project" }).first().click();
  await expect(page.getByText("Project successfully created.")).toBeVisible();
  await expect(page).toHaveURL(/\/project\/edit\/\d+$/);

  await page.getByLabel("Sub-title").fill("Phone and tablet");
  const saved = page.waitForRequest((request) => request.method() === "PUT");
  await page.getByRole("button", { name: "Save changes" }).first().click();
  expect((await saved).postDataJSON()).toMatchObject({
    projectName: "Mobile app",
    projectTitle: "Phone and tablet",
    manuallyProjectCode: true,
    tasks: [{ taskId: "1" }, { taskId: "2" }],
  });
  await expect(page.getByText("Project successfully updated.")).toBeVisible();
});

test("the quick filter returns to page 1, and a deleted project comes back with Undo", async ({ page }) => {
  await page.goto("/project?page=4");
  await page.getByLabel("Quick filter:").selectOption("onhold");
  await expect(page).not.toHaveURL(/page=4/);
  await expect(page).toHaveURL(/status=onhold/);
  await expect(page.getByRole("link", { name: "Warehouse audit" })).toBeVisible();

  await page.goto("/project");
  const row = page.getByRole("row").filter({ hasText: "ERP roll-out" });
  await row.getByRole("button", { name: "Actions" }).click();
  await page.locator(".row-actions-menu").getByRole("menuitem", { name: "Delete" }).click();
  await page.getByRole("dialog").getByRole("button", { name: "Delete" }).click();
  await expect(page.getByText("Project moved to the recycle bin.")).toBeVisible();
  await expect(page.getByRole("link", { name: "ERP roll-out" })).toHaveCount(0);
  await page.getByRole("button", { name: "Undo" }).click();
  await expect(page.getByText("Project restored.")).toBeVisible();
  await expect(page.getByRole("link", { name: "ERP roll-out" })).toBeVisible();
});

test("the new-task dialog opens from the address, also after a reload", async ({ page }) => {
  await page.goto("/project/tasks?create=true");
  await expect(page.getByRole("dialog", { name: "New task" })).toBeVisible();
  await page.reload();
  const dialog = page.getByRole("dialog", { name: "New task" });
  await expect(dialog.getByRole("button", { name: "Create" })).toBeDisabled();
  await dialog.getByLabel("Name").fill("Testing");
  await dialog.getByRole("button", { name: "Create" }).click();
  await expect(page.getByText("Task successfully created.")).toBeVisible();
  await expect(page).not.toHaveURL(/create=/);
  await expect(page.getByRole("link", { name: "Testing" })).toBeVisible();
});

test("team members: three added at once, billing edited, a tariff previewed", async ({ page }) => {
  await page.goto("/project/teams/1/members");
  const bulk = page.getByRole("listbox", { name: "Bulk assign members" });
  await expect(bulk.locator("option")).toHaveCount(10);
  const options = await bulk.locator("option").allTextContents();
  await bulk.selectOption([{ index: 0 }, { index: 1 }, { index: 2 }]);
  await page.getByRole("button", { name: "Add 3 selected" }).click();
  await expect(page.getByText("Added 3 members to the team.")).toBeVisible();
  await expect(page.getByText("6 members")).toBeVisible();
  await expect(bulk.locator("option")).toHaveCount(options.length - 3);
  await expect(bulk.getByRole("option", { name: options[0] ?? "", exact: true })).toHaveCount(0);

  const first = page.getByRole("row").nth(1);
  await first.getByRole("button", { name: "Edit billing" }).click();
  await first.getByLabel("Hourly rate").fill("99.5");
  await first.getByRole("button", { name: "Save" }).click();
  await expect(page.getByText("Member billing updated.")).toBeVisible();
  await expect(first).toContainText("99,50");

  await page.getByLabel("— Select contact to add —").selectOption({ index: 1 });
  await page.getByRole("button", { name: "Preview tariff" }).click();
  await expect(page.getByText("Synced tariffs")).toBeVisible();
  await expect(page.getByText(/: rate 90, budget —/)).toBeVisible();
});
