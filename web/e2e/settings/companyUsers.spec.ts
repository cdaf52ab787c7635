import { expect, test, type Page } from "../support/test";
import { signInDemo } from "./signedInDemo";

const userRow = (page: Page, name: string) => page.getByRole("row").filter({ hasText: name });

async function rowAction(page: Page, name: string, action: string): Promise<void> {
  await userRow(page, name).getByRole("button", { name: "Actions" }).click();
  await page.getByRole("menu").getByText(action, { exact: true }).click();
}

test("a user created with a used e-mail keeps the form and shows the error under Email; fixed, it is created", async ({
  page,
  request,
}) => {
  await signInDemo(page, request);
  await page.goto("/settings/company-users");
  await expect(page.getByText("3 users")).toBeVisible();
  await page.getByRole("link", { name: "Add user" }).click();
  await page.getByLabel("First name").fill("Mia");
  await page.getByLabel("Last name").fill("Novak");
  await page.getByRole("textbox", { name: "Email" }).fill("colleague@kestrane.test");
  await page.getByLabel("Hourly rate (profit)").fill("45");
  await page.getByRole("checkbox", { name: "Invoices VIEW" }).check();
  await page.getByRole("button", { name: "Save", exact: true }).click();
  await expect(page.getByText("This email address is already in use.")).toBeVisible();
  await expect(page.getByLabel("First name")).toHaveValue("Mia");

  await page.getByRole("textbox", { name: "Email" }).fill("mia@example.test");
  const created = page.waitForRequest(
    (call) => call.method() === "POST" && call.url().endsWith("/api/v1/company-users"),
  );
  await page.getByRole("button", { name: "Save", exact: true }).click();
  expect((await created).postDataJSON()).toMatchObject({
    email: "mia@example.test",
    role: "employee",
    hourlyRateCost: null,
    hourlyRateProfit: "45",
    department: "",
    roles: { invoice: { VIEW: true, CREATE: false }, report: { VIEW: false } },
  });
  await expect(page.getByText("User created.")).toBeVisible();
  await expect(page).toHaveURL(/\/settings\/company-users\/?$/);
  await expect(userRow(page, "Mia Novak")).toBeVisible();
});

test("the owner's role cannot be changed but the rest saves; a colleague is disabled, enabled and deleted after asking", async ({
  page,
  request,
}) => {
  await signInDemo(page, request);
  await page.goto("/settings/company-users");
  await userRow(page, "Dana Demo").getByRole("link", { name: "Dana Demo" }).click();
  await expect(page.getByLabel("Role")).toBeDisabled();
  await page.getByLabel("Department").fill("Board");
  await page.getByRole("button", { name: "Save", exact: true }).click();
  await expect(page.getByText("User updated.")).toBeVisible();

  const dialog = page.getByRole("dialog");
  await rowAction(page, "Casey Colleague", "Disable");
  await expect(dialog).toContainText("Disable Casey Colleague?");
  await dialog.getByRole("button", { name: "Disable" }).click();
  await expect(page.getByText("Casey Colleague disabled")).toBeVisible();
  await expect(userRow(page, "Casey Colleague")).toContainText("Inactive");

  await rowAction(page, "Casey Colleague", "Enable");
  await dialog.getByRole("button", { name: "Enable" }).click();
  await expect(userRow(page, "Casey Colleague")).toContainText("Active");

  await rowAction(page, "Casey Colleague", "Delete");
  await expect(dialog).toContainText("Permanently delete Casey Colleague? This cannot be undone.");
  await dialog.getByRole("button", { name: "Delete" }).click();
  await expect(page.getByText("Casey Colleague deleted")).toBeVisible();
  await expect(userRow(page, "Casey Colleague")).toHaveCount(0);
});

test("a new password must match its confirmation; a new login name is saved", async ({ page, request }) => {
  await signInDemo(page, request);
  await page.goto("/settings/company-users");
  await rowAction(page, "Casey Colleague", "Change password");
  const change = page.getByRole("button", { name: "Change password" });
  await page.getByRole("textbox", { name: "New password" }).fill("secret12");
  await page.getByLabel("Confirm password").fill("secret13");
  await expect(page.getByText("Passwords do not match.")).toBeVisible();
  await expect(change).toBeDisabled();
  await page.getByLabel("Confirm password").fill("secret12");
  await change.click();
  await expect(page.getByText("Password changed.")).toBeVisible();

  await rowAction(page, "Casey Colleague", "Change username");
  await expect(page.getByLabel("Username (email address)")).toHaveValue("colleague@kestrane.test");
  await page.getByLabel("Username (email address)").fill("casey@example.test");
  await page.getByRole("button", { name: "Change username" }).click();
  await expect(page.getByText("Username changed.")).toBeVisible();
  await expect(userRow(page, "Casey Colleague")).toContainText("casey@example.test");
});

test("an invitation by e-mail is listed as pending and revoked", async ({ page, request }) => {
  await signInDemo(page, request);
  await page.goto("/settings/company-users");
  await expect(page.getByText("1 awaiting acceptance")).toBeVisible();
  await page.getByRole("button", { name: "Invite by email" }).click();
  await expect(page.getByText("People you have invited")).toBeVisible();
  const send = page.getByRole("button", { name: "Send invite" });
  await expect(send).toBeDisabled();
  await page.getByPlaceholder("name@example.com").fill("ana@example.test");
  await page.getByRole("checkbox", { name: "Reports VIEW" }).check();
  const sent = page.waitForRequest(
    (call) => call.method() === "POST" && call.url().endsWith("/api/v1/company-access/invitations"),
  );
  await send.click();
  expect((await sent).postDataJSON()).toMatchObject({
    email: "ana@example.test",
    roles: { report: { VIEW: true } },
  });
  await expect(page.getByPlaceholder("name@example.com")).toHaveValue("");
  await expect(page.getByRole("checkbox", { name: "Reports VIEW" })).not.toBeChecked();
  const row = page.getByRole("row").filter({ hasText: "ana@example.test" });
  await expect(row).toContainText("pending");
  await row.getByRole("button", { name: "Revoke" }).click();
  await expect(row).toContainText("revoked");
  await expect(row.getByRole("button", { name: "Revoke" })).toHaveCount(0);
});
