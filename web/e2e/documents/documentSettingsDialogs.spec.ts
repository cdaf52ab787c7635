import { expect, test } from "../support/test";
import { apiOrigin } from "../support/environment";
import { serviceRequests } from "../support/service";
import { signedInDocumentPage } from "./signedInDocuments";

let token = "";

test.beforeEach(async ({ page, request }) => {
  token = (await signedInDocumentPage(page, request)).token;
});

test("an e-mail template opens from the address, is checked before sending and offers placeholders", async ({
  page,
  request,
}) => {
  await page.goto("/settings/email-settings?create=true");
  const dialog = page.getByRole("dialog", { name: "New email template" });
  await expect(dialog).toBeVisible({ timeout: 30_000 });
  await expect(page.getByRole("link", { name: "Invoice (English)" })).toBeVisible();

  await dialog.getByRole("textbox", { name: "Name*" }).fill("   ");
  await dialog.getByRole("button", { name: "Create" }).click();
  await expect(dialog.getByText("Name is required.")).toBeVisible();
  await expect(dialog.getByText("Document type is required.")).toBeVisible();
  await expect(dialog.getByText("Language is required.")).toBeVisible();
  const posts = (await serviceRequests(request)).filter(
    (entry) => entry.method === "POST" && entry.path === "/api/v1/email-settings",
  );
  expect(posts).toEqual([]);

  await dialog.getByRole("button", { name: "Insert field" }).click();
  await page.getByRole("menuitem", { name: /\[customerName\]/ }).click();
  await expect(dialog.getByRole("textbox", { name: "Message body" })).toContainText("[customerName]");
  await page.getByRole("dialog").getByRole("button", { name: "Close" }).first().click();
  await expect(page).not.toHaveURL(/create=/);

  // A template of the system keeps its type and offers no Delete.
  await page.getByRole("link", { name: "Invoice (English)" }).click();
  const edit = page.getByRole("dialog", { name: "Edit email template" });
  await expect(edit.getByRole("textbox", { name: "Name*" })).toHaveValue("Invoice (English)");
  await expect(edit.locator(".select__control--is-disabled")).toHaveCount(1);
  await expect(page).toHaveURL(/edit=(1|%221%22)(&|$)/);
});

test("reminder terms: default, switching off keeps the default, the quotes' picker and delete", async ({
  page,
  request,
}) => {
  const headers = { Authorization: `Bearer ${token}`, "X-Company-Id": "1" };
  const options = (await (
    await request.get(`${apiOrigin}/api/v1/settings/reminder-workflows/options`, { headers })
  ).json()) as { presets: Array<{ reminderFor: string | null; definition: Record<string, unknown> }> };
  const friendly = options.presets.find((preset) => preset.reminderFor === "invoice");
  const created = await request.post(`${apiOrigin}/api/v1/settings/reminder-workflows`, {
    headers,
    data: { ...friendly?.definition, name: "Gentle reminders", reminderFor: "invoice", isDefault: false },
  });
  expect(created.ok()).toBe(true);

  await page.goto("/settings/document-reminder-terms");
  const standard = page.getByRole("listitem").filter({ hasText: "Standard payment reminders" });
  const gentle = page.getByRole("listitem").filter({ hasText: "Gentle reminders" });
  await expect(standard.getByText("Default", { exact: true })).toBeVisible({ timeout: 30_000 });
  await expect(standard.getByRole("button", { name: "Make default" })).toHaveCount(0);

  await gentle.getByRole("button", { name: "Make default" }).click();
  await expect(gentle.getByText("Default", { exact: true })).toBeVisible();
  await expect(standard.getByRole("button", { name: "Make default" })).toBeVisible();

  const put = page.waitForRequest(
    (sent) => sent.method() === "PUT" && sent.url().includes("/reminder-workflows/"),
  );
  await gentle.getByRole("switch", { name: "Active" }).click();
  const body = (await put).postDataJSON() as { isActive: boolean; isDefault: boolean; name: string };
  expect(body).toMatchObject({ isActive: false, isDefault: true, name: "Gentle reminders" });
  await expect(gentle.getByText("Paused")).toBeVisible();

  await page.getByRole("tab", { name: "Quotes" }).click();
  await expect(page).toHaveURL(/kind=quote/);
  await page.getByRole("button", { name: "New reminder terms" }).first().click();
  const picker = page.getByRole("dialog");
  await expect(picker.getByText("Expired quote follow-up")).toBeVisible();
  await expect(picker.getByText("Friendly payment reminders")).toHaveCount(0);
  await page.keyboard.press("Escape");

  await page.getByRole("tab", { name: "Invoices" }).click();
  await gentle.getByRole("button", { name: "Delete" }).click();
  const question = page.getByRole("dialog", { name: 'Delete "Gentle reminders"?' });
  await question.getByRole("button", { name: "Delete" }).click();
  await expect(gentle).toHaveCount(0);
});
