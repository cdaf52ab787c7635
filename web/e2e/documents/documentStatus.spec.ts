import { expect, test, type APIRequestContext, type Page } from "../support/test";
import { apiOrigin } from "../support/environment";
import { signInThroughService } from "../support/clientHarness";
import { signedInDocumentPage } from "./signedInDocuments";

test.beforeEach(async ({ page, request }) => {
  test.slow();
  await signedInDocumentPage(page, request);
  await page.goto("/documents/invoice");
  await expect(page.getByTestId("record-count")).toHaveText(/\d+ records?/, { timeout: 30_000 });
});

const rowOf = (page: Page, number: string) =>
  page.locator("table").first().locator("tbody tr").filter({ hasText: number });

async function rowAction(page: Page, number: string, action: string) {
  await rowOf(page, number).getByRole("button", { name: "Actions" }).click();
  await page.getByRole("menu").getByRole("menuitem", { name: action, exact: true }).click();
}

async function storedInvoice(request: APIRequestContext, id: number) {
  const { token } = await signInThroughService(request);
  const answer = await request.get(`${apiOrigin}/api/v1/documents/${id}?documentType=invoice`, {
    headers: { Authorization: `Bearer ${token}` },
  });
  return (await answer.json()) as { workflowStatus: string | null; tags: string[] };
}

test("a new workflow status keeps the document's tags and heads its history", async ({ page, request }) => {
  await rowAction(page, "INV-0304", "Set workflow status");
  const dialog = page.getByRole("dialog", { name: "Set workflow status" });
  const status = dialog.getByRole("combobox", { name: "Workflow status" });
  await expect(status).toHaveValue("approved");
  await expect(dialog.getByRole("textbox", { name: "Tags (optional)" })).toHaveValue("vip");
  await status.selectOption({ label: "In review" });
  await dialog.getByRole("textbox", { name: "Remark (optional)" }).fill("Second look");
  await dialog.getByRole("button", { name: "Save" }).click();
  await expect(page.getByText("Workflow status updated.")).toBeVisible();
  await expect(dialog).toBeHidden();
  expect(await storedInvoice(request, 3004)).toMatchObject({ workflowStatus: "review", tags: ["vip"] });

  await rowAction(page, "INV-0304", "Workflow history");
  const history = page.getByRole("dialog", { name: "Workflow status history" });
  await expect(history.locator("tbody tr").first()).toContainText("In review");
  await expect(history.locator("tbody tr").first()).toContainText("Second look");
  await expect(history.locator("tbody tr")).toHaveCount(3);
});

test("shipping options edited in place offer the new option at once, and the shipment heads the history", async ({
  page,
}) => {
  // Only a user who may change settings edits the option lists.
  await page.route(`${apiOrigin}/api/v1/me`, async (route) => {
    const response = await route.fetch();
    const me = (await response.json()) as { permissions?: string[] };
    await route.fulfill({
      response,
      json: { ...me, permissions: [...(me.permissions ?? []), "SETTING.MODIFY"] },
    });
  });
  await page.reload();
  await rowAction(page, "INV-0301", "Set shipping status");
  const dialog = page.getByRole("dialog", { name: "Set shipping status" });
  const status = dialog.getByRole("combobox", { name: "Status" });
  // The dialog starts from the newest shipping event.
  await expect(status).toHaveValue("Shipped");
  await dialog.getByRole("button", { name: "Edit options" }).first().click();
  await expect(dialog.getByText("Shipping status options")).toBeVisible();
  const editor = dialog.locator("table");
  await expect(editor.locator("tbody tr")).toHaveCount(4);

  await dialog.getByRole("button", { name: "Add option" }).click();
  const value = dialog.getByRole("textbox", { name: "Value" });
  await value.fill("delivered");
  await value.press("Enter");
  await expect(dialog.getByText("This option already exists.")).toBeVisible();
  await value.fill("Lost in transit");
  await value.press("Enter");
  await expect(page.getByText("Item added.")).toBeVisible();
  await expect(status.locator("option", { hasText: "Lost in transit" })).toHaveCount(1);

  await dialog.getByRole("button", { name: "Done editing options" }).click();
  await expect(dialog.getByText("Shipping status options")).toBeHidden();
  await status.selectOption({ label: "Lost in transit" });
  await dialog.getByRole("combobox", { name: "Provider" }).selectOption({ label: "DHL" });
  await dialog.getByRole("textbox", { name: "Tracking number" }).fill("JD0146000099");
  await dialog.getByRole("button", { name: "Save" }).click();
  await expect(page.getByText("Shipping status updated.")).toBeVisible();

  await rowAction(page, "INV-0301", "Shipping history");
  const history = page.getByRole("dialog", { name: "Shipping status history" });
  await expect(history.locator("tbody tr").first()).toContainText("Lost in transit");
  await expect(history.locator("tbody tr").first()).toContainText("JD0146000099");
  await expect(history.locator("tbody tr")).toHaveCount(3);
});

test("the journal of an issued invoice balances in its total row", async ({ page }) => {
  await rowAction(page, "INV-0301", "Journal data");
  const dialog = page.getByRole("dialog", { name: "Journal data" });
  await expect(dialog.getByRole("cell", { name: "Accounts receivable" }).first()).toBeVisible();
  const total = dialog.locator("tfoot tr");
  await expect(total).toContainText("Total");
  const [debit, credit] = await total.locator("td.text-end").allTextContents();
  expect(debit).toBe(credit);
  expect(debit).not.toBe("0.00");
});
