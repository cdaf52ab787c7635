import { expect, test, type Page } from "./support/test";
import { sentMail, signInWithForm } from "./support/accounts";
import { resetService, serviceRequests } from "./support/service";

const password = process.env.LOCAL_SERVICE_DEMO_PASSWORD ?? "demo-password";

test.beforeEach(async ({ page, request }) => {
  await resetService(request);
  await page.goto("/auth/login");
  await signInWithForm(page, "demo@kestrane.test", password);
  await page.waitForURL("**/dashboard");
});

/** Moves to another page inside the client, as a link does, without loading the document again. */
async function navigateInside(page: Page, path: string): Promise<void> {
  await page.evaluate((to) => {
    window.history.pushState({}, "", to);
    window.dispatchEvent(new PopStateEvent("popstate", { state: window.history.state }));
  }, path);
}

test("personal details: the service's field errors show under their fields, a valid save sticks", async ({
  page,
}) => {
  await page.goto("/profile");
  const details = page.locator("section", { hasText: "Personal details" });
  await expect(details.getByLabel("First name")).not.toHaveValue("");
  await details.getByLabel("First name").fill("");
  await details.getByLabel("Email").fill("not-an-address");
  await details.getByRole("button", { name: "Save", exact: true }).click();

  await expect(
    details.locator(".qv-alert").filter({ hasText: "Save failed. Please try again." }),
  ).toBeVisible();
  await expect(details.getByText("First name is required.")).toBeVisible();
  await expect(details.getByText("Enter a valid email address.")).toBeVisible();
  await expect(details.getByLabel("Email")).toHaveValue("not-an-address");

  await details.getByLabel("First name").fill("Dana");
  await details.getByLabel("Email").fill("dana@example.test");
  await details.getByLabel("Job title").fill("Buyer");
  await details.getByRole("button", { name: "Save", exact: true }).click();
  await expect(
    details.locator(".qv-alert").filter({ hasText: "Profile updated successfully." }),
  ).toBeVisible();
  await expect(details.getByText("First name is required.")).toHaveCount(0);

  await page.reload();
  await expect(details.getByLabel("First name")).toHaveValue("Dana");
  await expect(details.getByLabel("Job title")).toHaveValue("Buyer");
});

test("saved preferences apply to the next pages without a reload", async ({ page }) => {
  await page.goto("/profile/account-settings");
  await expect(page).toHaveURL(/\/profile#preferences$/);
  const preferences = page.locator("#preferences");
  await expect(preferences.getByLabel("Date format")).toBeVisible();
  await page.evaluate(() => Object.assign(window, { __sameDocument: true }));

  await preferences.getByLabel("Date format").selectOption({ label: "12/31/2026" });
  await preferences.getByLabel("Rows per table").selectOption("10");
  await expect(preferences.getByLabel("Timezone")).toContainText("America / New York");
  await preferences.getByRole("button", { name: "Save preferences" }).click();
  await expect(preferences.getByText("Saved", { exact: true })).toBeVisible();

  await navigateInside(page, "/design-system/");
  await expect(page.locator("#ds-due")).toHaveValue("03/07/2026");
  await navigateInside(page, "/design-system/lists");
  await expect(page.locator(".qv-table tbody tr")).toHaveCount(10);
  expect(await page.evaluate(() => (window as { __sameDocument?: boolean }).__sameDocument)).toBe(true);
});

test("a refused preference save shows the service's message beside the button and keeps the form", async ({
  page,
}) => {
  await page.route("**/api/v1/me/settings", (route) =>
    route.request().method() === "PUT"
      ? route.fulfill({
          status: 422,
          json: { errors: { rowsPerTable: "Choose one of the offered page sizes." } },
        })
      : route.fallback(),
  );
  await page.goto("/profile");
  const preferences = page.locator("#preferences");
  await preferences.getByLabel("Rows per table").selectOption("50");
  await preferences.getByRole("button", { name: "Save preferences" }).click();
  await expect(preferences.getByText("Choose one of the offered page sizes.")).toBeVisible();
  await expect(preferences.getByLabel("Rows per table")).toHaveValue("50");
});

test("changing the password waits for the e-mailed code", async ({ page, request }) => {
  await page.goto("/profile/change-password");
  const change = page.getByRole("button", { name: "Change password" });
  await page.getByLabel("Current password").fill(password);
  await page.getByLabel("New password", { exact: true }).fill("new-secret");
  await page.getByLabel("Confirm new password").fill("new-secreT");
  await expect(page.getByText("Passwords do not match.")).toBeVisible();
  await page.getByLabel("Confirm new password").fill("new-secret");
  await expect(page.getByLabel("Verification code")).toBeDisabled();
  await expect(change).toBeDisabled();

  await page.getByRole("button", { name: "Send verification code" }).click();
  await expect(page.getByText("Verification code sent.")).toBeVisible();
  await expect(page.getByText("Code sent to your email.")).toBeVisible();
  const mail = (await sentMail(request)).filter((entry) => entry.kind === "change_password").at(-1);
  expect(mail?.code).toMatch(/^\d{6}$/);

  await page.getByLabel("Verification code").fill("000000");
  await change.click();
  await expect(
    page.locator(".qv-alert").filter({ hasText: "The verification code is not valid." }),
  ).toBeVisible();
});

test("notifications: select, mark read, delete and mark all read", async ({ page, request }) => {
  await page.goto("/notifications");
  const rows = page.locator(".account-notification");
  await expect(rows).toHaveCount(3);
  await expect(page.getByText("2 unread · 3 total")).toBeVisible();
  await expect(page.locator(".account-notification.unread")).toHaveCount(2);
  await expect(rows.first().getByRole("link", { name: "Download" })).toHaveAttribute("download", "");

  await page.getByRole("button", { name: "Select all" }).click();
  await expect(page.getByRole("button", { name: "Deselect all" })).toBeVisible();
  await page.getByRole("button", { name: "Deselect all" }).click();
  await rows.nth(0).getByRole("checkbox").check();
  await rows.nth(1).getByRole("checkbox").check();
  await page.locator(".card-header").getByRole("button", { name: "Mark read" }).click();
  await expect(page.getByText("0 unread · 3 total")).toBeVisible();
  await expect(page.getByRole("button", { name: "Mark all read" })).toBeDisabled();
  const marked = (await serviceRequests(request)).filter(
    (entry) => entry.method === "POST" && entry.path.endsWith("/mark-read"),
  );
  expect(marked).toHaveLength(2);
  await expect(page.getByRole("button", { name: "Delete selected" })).toHaveCount(0);

  await rows.nth(2).getByRole("button", { name: "Delete" }).click();
  await expect(rows).toHaveCount(2);
  await expect(page.getByText("0 unread · 2 total")).toBeVisible();
});

test("the account pages share the sidebar, which marks the current page", async ({ page }) => {
  await page.goto("/profile/change-username");
  const nav = page.locator(".settings-sidebar");
  await expect(nav.getByRole("link", { name: "Change username" })).toHaveClass(/active/);
  await expect(nav.getByRole("link", { name: "Profile & preferences" })).not.toHaveClass(/active/);
  await expect(page.getByText("Current username")).toBeVisible();
  await expect(page.locator("dd").first()).toHaveText("demo@kestrane.test");
  await nav.getByRole("link", { name: "Notifications" }).click();
  await expect(page).toHaveURL(/\/notifications$/);
  await expect(page.locator(".account-notification")).toHaveCount(3);
});
