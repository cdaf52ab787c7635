import { expect, test, type Page } from "../support/test";
import { apiOrigin } from "../support/environment";
import { signedInDocumentPage } from "./signedInDocuments";

let token = "";

test.beforeEach(async ({ page, request }) => {
  test.slow();
  token = (await signedInDocumentPage(page, request)).token;
});

const rowOf = (page: Page, number: string) =>
  page.locator("table").first().locator("tbody tr").filter({ hasText: number });

async function openList(page: Page, path: string) {
  await page.goto(path);
  await expect(page.getByTestId("record-count")).toHaveText(/\d+ records?/, { timeout: 30_000 });
}

async function rowAction(page: Page, number: string, action: string) {
  await rowOf(page, number).getByRole("button", { name: "Actions" }).click();
  await page.getByRole("menu").getByRole("menuitem", { name: action, exact: true }).click();
}

test("the recurring dialog starts from the saved schedule, so an unchanged save keeps it", async ({
  page,
  request,
}) => {
  const headers = { Authorization: `Bearer ${token}`, "X-Company-Id": "1" };
  const schedule = {
    recurringCycle: 90,
    recurringSendFrom: "2027-02-01",
    recurringSendTo: "2028-01-31",
    useLatestCustomerInfo: false,
    useLatestProductInfo: true,
  };
  await request.put(`${apiOrigin}/api/v1/documents/3301/recurring`, { headers, data: schedule });

  await openList(page, "/documents/recurring-invoice");
  await rowAction(page, "INV-0401", "Recurring schedule");
  const dialog = page.getByRole("dialog");
  await expect(dialog.getByRole("combobox", { name: "Repeat interval" })).toHaveValue("90");
  const saved = page.waitForRequest((sent) => sent.method() === "PUT" && sent.url().endsWith("/recurring"));
  await dialog.getByRole("button", { name: "Save" }).click();
  expect((await saved).postDataJSON()).toEqual(schedule);
  await expect(page.getByText("Recurring schedule saved.")).toBeVisible();
});

test("a payment reminder is queued once, then shows as waiting", async ({ page }) => {
  await openList(page, "/documents/invoice");
  await rowAction(page, "INV-0302", "Payment reminder");
  const dialog = page.getByRole("dialog");
  await expect(
    dialog.getByText("Reminder terms: Standard reminders. The next reminder is level 2."),
  ).toBeVisible();
  await dialog.getByRole("button", { name: "Send reminder now" }).click();
  await expect(dialog.getByText("Reminder for INV-0302 added to the queue.")).toBeVisible();
  await expect(dialog.getByText("A reminder for this invoice is already waiting.")).toBeVisible();
  await expect(dialog.getByRole("button", { name: "Send reminder now" })).toBeDisabled();
});

test("reset to draft shows the payment lines it removes and turns the row back to Draft", async ({
  page,
}) => {
  await openList(page, "/documents/invoice");
  await rowAction(page, "INV-0301", "Reset to draft");
  const dialog = page.getByRole("dialog");
  await expect(dialog.getByRole("cell", { name: "Accounts receivable" })).toBeVisible();
  await dialog.getByRole("button", { name: "Reset to draft" }).click();
  await expect(page.getByText("Document reset to draft.")).toBeVisible();
  await expect(rowOf(page, "INV-0301")).toContainText("Draft");
});

test("quote approval: an approved quote shows who approved it and can be reset", async ({ page }) => {
  await openList(page, "/documents/quote");
  await rowAction(page, "Q-0101", "Quote approval");
  const dialog = page.getByRole("dialog", { name: "Quote approval" });
  await expect(dialog.getByText("Anna Berg")).toBeVisible();
  await expect(dialog.getByRole("combobox", { name: "Set status" })).toHaveValue("13");
  await dialog.getByRole("button", { name: "Reset approval" }).click();
  await expect(dialog.getByText("Approval reset.")).toBeVisible();
  await expect(dialog.getByRole("button", { name: "Reset approval" })).toBeDisabled();
  await expect(dialog.getByText("Approved by")).toBeHidden();
});
