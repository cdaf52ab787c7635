import { expect, test, type Page } from "../support/test";
import { signInDemo } from "./signedInDemo";

const rowWith = (page: Page, text: string) => page.getByRole("row").filter({ hasText: text });

test("approving a request with the matrix untouched grants the accountant preset", async ({
  page,
  request,
}) => {
  await signInDemo(page, request);
  await page.goto("/settings/accountants");
  await page.getByRole("tab", { name: /Requests/ }).click();
  await rowWith(page, "Ledgerline Accountants").getByRole("button", { name: "Approve…" }).click();
  await expect(page.getByText("Choose what this firm may do in your books")).toBeVisible();
  const approved = page.waitForRequest(
    (call) => call.url().includes("/practice-requests/") && call.url().endsWith("/approve"),
  );
  await page.getByRole("button", { name: "Grant access" }).click();
  expect((await approved).postDataJSON().roles).toMatchObject({
    invoice: { VIEW: true, PAYMENT: true, CREATE: false },
    journal: { VIEW: true, CREATE: true, MODIFY: true, DELETE: true },
    report: { VIEW: true },
    product: { VIEW: false },
  });
  await expect(page.getByText("No firm is waiting.", { exact: false })).toBeVisible();
  await page.getByRole("tab", { name: /Firms with access/ }).click();
  await expect(rowWith(page, "Ledgerline Accountants")).toContainText("Nobody yet");
});

test("declining a request asks nothing; revoking a firm asks first", async ({ page, request }) => {
  await signInDemo(page, request);
  await page.goto("/settings/accountants");
  await page.getByRole("tab", { name: /Requests/ }).click();
  await rowWith(page, "Ledgerline Accountants").getByRole("button", { name: "Decline" }).click();
  await expect(page.getByText("No firm is waiting.", { exact: false })).toBeVisible();
  await expect(page.getByRole("dialog")).toHaveCount(0);

  await page.getByRole("tab", { name: /Firms with access/ }).click();
  await rowWith(page, "Demo Retail GmbH").getByRole("button", { name: "Revoke" }).click();
  const dialog = page.getByRole("dialog");
  await expect(dialog).toContainText(
    "Revoke this firm’s access to your company? Their staff will lose access.",
  );
  await dialog.getByRole("button", { name: "Revoke" }).click();
  await expect(page.getByText("No accounting firm has access to this company.")).toBeVisible();
});

test("inviting a firm that already has access shows why; a new firm's invitation waits and is withdrawn after asking", async ({
  page,
  request,
}) => {
  await signInDemo(page, request);
  await page.goto("/settings/accountants");
  await page.getByRole("tab", { name: /Invitations/ }).click();
  const field = page.getByRole("textbox", { name: "The firm’s join code, link or email" });
  await field.fill(" RT9B-3W6P ");
  await page.getByRole("button", { name: "Send invitation" }).click();
  await expect(page.getByText("That firm already has access to this company.")).toBeVisible();

  await field.fill("DC6P-2T5W");
  await expect(page.getByText("That firm already has access to this company.")).toHaveCount(0);
  await page.getByRole("button", { name: "Send invitation" }).click();
  const row = rowWith(page, "Demo Company");
  await expect(row).toContainText("awaiting their answer");
  await expect(field).toHaveValue("");
  await row.getByRole("button", { name: "Withdraw" }).click();
  const dialog = page.getByRole("dialog");
  await expect(dialog).toContainText("Take this invitation back?");
  await dialog.getByRole("button", { name: "Withdraw" }).click();
  await expect(page.getByText("You have not invited anyone.", { exact: false })).toBeVisible();
});

test("a firm adds a client from a link, assigns staff, and opens a client as the working company", async ({
  page,
  request,
}) => {
  await signInDemo(page, request);
  await page.goto("/settings/practice");
  await page
    .getByRole("textbox", { name: "Add client by join code, link or email" })
    .fill("https://app.kestrane.test/settings/accountants?ref=mail&code=DC6P%2D2T5W");
  const added = page.waitForRequest(
    (call) => call.method() === "POST" && call.url().endsWith("/api/v1/practice/clients"),
  );
  await page.getByRole("button", { name: "Add client" }).click();
  expect((await added).postDataJSON()).toEqual({ joinCode: "DC6P-2T5W" });
  const pending = rowWith(page, "Demo Company");
  await expect(pending).toContainText("awaiting their approval");
  await expect(pending).toContainText("Not yet decided");
  await expect(pending.getByRole("button")).toHaveText(["Withdraw"]);

  const client = rowWith(page, "Demo Retail GmbH");
  await client.getByRole("button", { name: "1 of your staff" }).click();
  // The box follows the service's answer, so it turns checked once the assignment is saved.
  const colleague = page.getByRole("checkbox", { name: "colleague@kestrane.test" });
  await colleague.click();
  await expect(colleague).toBeChecked();
  await expect(client.getByRole("button", { name: "2 of your staff" })).toBeVisible();

  await client.getByRole("button", { name: "Open" }).click();
  await expect(page).toHaveURL(/\/dashboard$/);
  expect(await page.evaluate(() => localStorage.getItem("qv_company"))).toBe("2");
  await expect(page.locator(".app-company-trigger")).toContainText("Demo Retail GmbH");
});
