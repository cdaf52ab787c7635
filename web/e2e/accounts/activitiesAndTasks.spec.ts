import { expect, test } from "../support/test";
import { apiOrigin } from "../support/environment";
import { signedInDocumentPage } from "../documents/signedInDocuments";

let token = "";
const auth = () => ({ Authorization: `Bearer ${token}` });

test.beforeEach(async ({ page, request }) => {
  token = (await signedInDocumentPage(page, request)).token;
});

test("a quick-logged call dials, logs the current minute and Add notes edits it", async ({ page }) => {
  const posted: Array<Record<string, unknown>> = [];
  page.on("request", (sent) => {
    if (sent.method() === "POST" && sent.url().endsWith("/api/v1/crm/call/activities"))
      posted.push(sent.postDataJSON() as Record<string, unknown>);
  });
  await page.goto("/account/view/1");
  await page.getByRole("button", { name: "Log Calls" }).click();
  await expect(page.getByText("Call logged.")).toBeVisible({ timeout: 30_000 });
  await expect(page).toHaveURL(/\/account\/view\/1$/);
  expect(posted).toHaveLength(1);
  expect(posted[0]).toMatchObject({ accountId: "1", notes: null });
  expect(String(posted[0]?.date)).toMatch(/^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}$/);

  await page.getByRole("button", { name: "Add notes" }).click();
  const dialog = page.getByRole("dialog", { name: "Edit call" });
  await expect(dialog.getByLabel("Date & time")).not.toHaveValue("");
  await dialog.getByLabel("Notes").fill("Asked for the spring catalogue");
  const put = page.waitForRequest(
    (sent) => sent.method() === "PUT" && sent.url().includes("/api/v1/crm/call/"),
  );
  await dialog.getByRole("button", { name: "Save" }).click();
  expect((await put).postDataJSON()).toMatchObject({
    notes: "Asked for the spring catalogue",
    date: posted[0]?.date,
  });
  await expect(dialog).toHaveCount(0);
});

test("a meeting without choices sends empty texts and no notes; an account without a phone opens Log call", async ({
  page,
  request,
}) => {
  const created = await request.post(`${apiOrigin}/api/v1/accounts`, {
    headers: auth(),
    data: { companyName: "Quiet Traders", isCustomer: true, billingAddress: null },
  });
  const accountId = ((await created.json()) as { id: number }).id;
  await page.goto(`/account/view/${accountId}`);
  await page.getByRole("button", { name: "Log Meetings" }).click();
  const dialog = page.getByRole("dialog", { name: "Log meeting" });
  const post = page.waitForRequest(
    (sent) => sent.method() === "POST" && sent.url().includes("/crm/meeting/"),
  );
  await dialog.getByRole("button", { name: "Save" }).click();
  expect((await post).postDataJSON()).toMatchObject({ duration: "", meetingOutcome: "", notes: null });
  await expect(dialog).toHaveCount(0);
  // The new account has no phone and no contacts.
  await page.getByRole("button", { name: "Log Calls" }).click();
  await expect(page.getByRole("dialog", { name: "Log call" })).toBeVisible();
});

test.describe("in Asia/Kolkata", () => {
  test.use({ timezoneId: "Asia/Kolkata" });

  test("an activity edited on the contact dashboard keeps its time", async ({ page, request }) => {
    const created = await request.post(`${apiOrigin}/api/v1/crm/meeting/activities`, {
      headers: auth(),
      data: {
        accountId: 7,
        accountContactId: 7,
        date: "2026-03-04T09:30",
        duration: "30",
        meetingOutcome: "held",
        notes: "Quarterly review",
      },
    });
    const id = ((await created.json()) as { id: number }).id;
    await page.goto("/contact/dashboard/7");
    await page.getByLabel("Channel").selectOption("meetings");
    const item = page
      .getByRole("list", { name: "Timeline" })
      .getByRole("listitem")
      .filter({ hasText: "Quarterly review" });
    await expect(item).toContainText("Meeting · Held · 30 minutes", { timeout: 30_000 });
    await item.getByRole("button", { name: /actions/i }).click();
    await page.getByRole("menu", { name: "Actions" }).getByRole("menuitem", { name: "Edit" }).click();
    const dialog = page.getByRole("dialog", { name: "Edit meeting" });
    await expect(dialog.getByLabel("Date & time")).toHaveValue("2026-03-04T15:00");
    await dialog.getByLabel("Notes").fill("Kept the time");
    const put = page.waitForRequest(
      (sent) => sent.method() === "PUT" && sent.url().endsWith(`/crm/meeting/${id}`),
    );
    await dialog.getByRole("button", { name: "Save" }).click();
    expect((await put).postDataJSON()).toMatchObject({ date: "2026-03-04T09:30", accountContactId: "7" });
  });
});

test("a double click on the star sends one toggle", async ({ page }) => {
  let toggles = 0;
  await page.route(`${apiOrigin}/api/v1/contacts/3/toggle-favorite`, async (route) => {
    toggles += 1;
    await new Promise((resolve) => setTimeout(resolve, 400));
    await route.continue();
  });
  await page.goto("/contact/dashboard/3");
  const star = page.getByRole("button", { name: "Mark as favorite" });
  await star.dblclick({ timeout: 30_000 });
  await expect(page.getByRole("button", { name: "Remove from favorites" })).toBeVisible();
  expect(toggles).toBe(1);
});

test("a contact without any account cannot log and shows why", async ({ page }) => {
  await page.goto("/contact/dashboard/110");
  await expect(page.getByText("Link this contact to an account to log activity.")).toBeVisible({
    timeout: 30_000,
  });
  await expect(page.getByRole("button", { name: "Link an account first" }).first()).toBeDisabled();
  await expect(page.getByRole("button", { name: "Log activity" })).toHaveCount(0);
});

test("the activity log shows only WhatsApp over 90 days", async ({ page }) => {
  await page.goto("/crm/activities");
  await page.getByLabel("Activity type").selectOption("whatsapp");
  await page.getByLabel("Period").selectOption("90");
  const rows = page.locator("tbody tr");
  await expect(rows.first()).toContainText("WhatsApp", { timeout: 30_000 });
  for (const row of await rows.all()) await expect(row).toContainText("WhatsApp");
});

test("a task for an assignee without e-mail says so, and cleared fields are sent as null", async ({
  page,
}) => {
  await page.goto("/tasks/customer/1/create");
  await page.getByLabel("Subject").fill("Send the revised quote");
  await page.getByLabel("Assigned to").selectOption({ label: "Robin Warehouse" });
  await page.getByRole("switch", { name: "Send reminder email" }).check();
  await page.getByRole("button", { name: "Save" }).click();
  await expect(page.getByText("Task successfully created.")).toBeVisible({ timeout: 30_000 });
  await expect(
    page.getByText("The email was not sent: the assigned user has no email address."),
  ).toBeVisible();
  await expect(page).toHaveURL(/\/tasks\/customer\/1\/?$/);

  await page.getByRole("link", { name: "Call back about the offer 1", exact: true }).click();
  await page.getByLabel("Type").selectOption("");
  await page.getByLabel("Due date").fill("");
  await page.getByLabel("Assigned to").selectOption("");
  const put = page.waitForRequest(
    (sent) => sent.method() === "PUT" && sent.url().endsWith("/api/v1/tasks/task/1"),
  );
  await page.getByRole("button", { name: "Save" }).click();
  expect((await put).postDataJSON()).toMatchObject({ type: null, dateDue: null, userAssignedId: null });
  await expect(page.getByText("Task successfully updated.")).toBeVisible();
});

test("an unknown task shows the missing-record page", async ({ page }) => {
  await page.goto("/tasks/edit/99999");
  await expect(page.getByRole("heading", { name: "Task not found" }).first()).toBeVisible({
    timeout: 30_000,
  });
  await expect(page.getByText("It may have been deleted, or the address may be mistyped.")).toBeVisible();
});
