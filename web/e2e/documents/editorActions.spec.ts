import { expect, test, type APIRequestContext, type Page } from "../support/test";
import { apiOrigin } from "../support/environment";
import { signInThroughService } from "../support/clientHarness";
import { signedInDocumentPage } from "./signedInDocuments";

test.beforeEach(async ({ page, request }) => {
  await signedInDocumentPage(page, request);
});

const toolbar = (page: Page) => page.locator("#document-form-toolbar");

async function openEditor(page: Page, address: string): Promise<void> {
  await page.goto(address);
  await expect(toolbar(page)).toBeVisible({ timeout: 30_000 });
}

async function moreAction(page: Page, action: string): Promise<void> {
  await toolbar(page).getByRole("button", { name: "More actions" }).click();
  await page.getByRole("menu").getByRole("menuitem", { name: action, exact: true }).click();
}

async function mailTo(request: APIRequestContext): Promise<string[]> {
  return ((await (await request.get(`${apiOrigin}/__test/mail`)).json()) as Array<{ to: string }>).map(
    (mail) => mail.to,
  );
}

test("a saved invoice's More actions offer the list's actions and send it by e-mail", async ({
  page,
  request,
}) => {
  await openEditor(page, "/documents/invoice/edit/1001");
  await toolbar(page).getByRole("button", { name: "More actions" }).click();
  const menu = page.getByRole("menu");
  for (const entry of [
    "Send email",
    "Register payment",
    "Payment reminder",
    "Set workflow status",
    "Shipping history",
    "Journal data",
    "Duplicate / Convert",
    "Reset to draft",
  ]) {
    await expect(menu.getByRole("menuitem", { name: entry, exact: true })).toBeVisible();
  }
  // The editor is the document itself: no entry to open it or to finalize it.
  await expect(menu.getByRole("menuitem", { name: "View", exact: true })).toHaveCount(0);
  await expect(menu.getByRole("menuitem", { name: "Finalize", exact: true })).toHaveCount(0);
  await menu.getByRole("menuitem", { name: "Send email", exact: true }).click();

  const dialog = page.getByRole("dialog", { name: /INV-1001/ });
  await expect(dialog.getByRole("textbox", { name: "Subject" })).toHaveValue("Your document INV-1001");
  const address = `editor-${Date.now()}@acme-retail.example`;
  await dialog.getByRole("textbox", { name: "To" }).fill(address);
  await dialog.getByRole("button", { name: "Send", exact: true }).click();
  await expect(dialog).toBeHidden();
  expect(await mailTo(request)).toContain(address);
});

test("the follow-up e-mail of an issued invoice opens the e-mail dialog", async ({ page }) => {
  await openEditor(page, "/documents/invoice/edit/1001?then=email");
  await expect(
    page.getByRole("dialog", { name: /INV-1001/ }).getByRole("textbox", { name: "To" }),
  ).toBeVisible();
  await expect(page).toHaveURL(/\/documents\/invoice\/edit\/1001$/);
});

test("unlocking an issued invoice asks for the reset to draft, and cancelling keeps it locked", async ({
  page,
}) => {
  await openEditor(page, "/documents/invoice/edit/1001");
  await toolbar(page).getByRole("button", { name: "Unlock to edit" }).click();
  const dialog = page.getByRole("dialog", { name: "Reset to draft — INV-1001" });
  await expect(dialog).toBeVisible();
  await dialog.getByRole("button", { name: "Cancel" }).click();
  await expect(dialog).toBeHidden();
  await expect(toolbar(page).getByText("locked")).toBeVisible();
});

test("the workflow history from the editor's menu opens over the editor and closes", async ({ page }) => {
  await openEditor(page, "/documents/invoice/edit/1001");
  await moreAction(page, "Workflow history");
  const dialog = page.getByRole("dialog", { name: "Workflow status history" });
  await expect(
    dialog.getByRole("columnheader", { name: "Status" }).or(dialog.getByText("No history entries.")),
  ).toBeVisible();
  await dialog.getByRole("button", { name: "Close" }).last().click();
  await expect(dialog).toBeHidden();
});

test("a credit note from the editor's menu opens the new credit note", async ({ page }) => {
  await openEditor(page, "/documents/invoice/edit/1001");
  await moreAction(page, "Credit this invoice");
  const dialog = page.getByRole("dialog");
  await expect(dialog.getByText("are copied across and negated")).toBeVisible();
  await dialog.getByRole("button", { name: "Create" }).click();
  await expect(page).toHaveURL(/\/documents\/credit-note\/edit\/\d+$/);
});

test("a workflow status set from the editor's menu survives the editor's next save", async ({
  page,
  request,
}) => {
  await openEditor(page, "/documents/invoice/edit/1101");
  await moreAction(page, "Set workflow status");
  const dialog = page.getByRole("dialog", { name: "Set workflow status" });
  await dialog.getByRole("combobox", { name: "Workflow status" }).selectOption({ label: "In review" });
  await dialog.getByRole("button", { name: "Save" }).click();
  await expect(page.getByText("Workflow status updated.")).toBeVisible();
  await expect(dialog).toBeHidden();

  // The next save of the form, after an edit of its own.
  await page.locator("tbody tr").first().getByRole("textbox", { name: "Qty" }).fill("3");
  await page.getByRole("button", { name: "Save as draft" }).click();
  await expect(page.getByText("Draft saved").first()).toBeVisible();
  const { token } = await signInThroughService(request);
  const stored = await request.get(`${apiOrigin}/api/v1/documents/1101?documentType=invoice`, {
    headers: { Authorization: `Bearer ${token}` },
  });
  expect(((await stored.json()) as { workflowStatus: string | null }).workflowStatus).toBe("review");
});

test("a recurring schedule set from the editor's menu survives the editor's next save", async ({
  page,
  request,
}) => {
  await openEditor(page, "/documents/recurring-invoice/edit/3305");
  await moreAction(page, "Recurring schedule");
  const dialog = page.getByRole("dialog", { name: "Recurring schedule" });
  await dialog.getByRole("combobox", { name: "Repeat interval" }).selectOption({ label: "Quarterly" });
  await dialog.getByLabel("Send from").fill("2027-03-01");
  await dialog.getByLabel("Send from").press("Tab");
  await dialog.getByRole("button", { name: "Save" }).click();
  await expect(page.getByText("Recurring schedule saved.")).toBeVisible();
  await expect(dialog).toBeHidden();
  // The form shows what the service now holds and has nothing of its own to save.
  await expect(page.getByRole("button", { name: "Save as draft" })).toBeDisabled();

  await page.locator("tbody tr").first().getByRole("textbox", { name: "Qty" }).fill("2");
  await page.getByRole("button", { name: "Save as draft" }).click();
  await expect(page.getByText("Draft saved").first()).toBeVisible();
  const { token } = await signInThroughService(request);
  const stored = await request.get(`${apiOrigin}/api/v1/documents/3305?documentType=recurringInvoice`, {
    headers: { Authorization: `Bearer ${token}` },
  });
  expect(await stored.json()).toMatchObject({ recurringCycle: 90, recurringSendFrom: "2027-03-01" });
});
