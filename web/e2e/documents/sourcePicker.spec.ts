import { expect, test, type Page } from "../support/test";
import { callsTo, forceAnswer } from "../support/clientHarness";
import { signedInDocumentPage } from "./signedInDocuments";

test.beforeEach(async ({ page, request }) => {
  await signedInDocumentPage(page, request);
});

/** Opens a create address and waits until the picker has its first answer. */
async function openPicker(page: Page, address: string): Promise<void> {
  await page.goto(address);
  await expect(page.getByRole("table").or(page.getByText("No invoices found"))).toBeVisible({
    timeout: 30_000,
  });
}

test("a credit note starts from the issued invoices, highest number first; a draft cannot be chosen", async ({
  page,
}) => {
  await openPicker(page, "/documents/credit-note/create");
  await expect(page.getByRole("heading", { name: "Which invoice is this credit note for?" })).toBeVisible();
  await expect(page.getByPlaceholder("Search invoice number or customer…")).toBeFocused();
  const numbers = page.locator("tbody tr td:nth-child(2)");
  const olderIssued = Array.from({ length: 10 }, (_, index) => `INV-${String(310 - index).padStart(4, "0")}`);
  await expect(numbers).toHaveText([
    "INV-1004",
    "INV-1003",
    "INV-1002",
    "INV-1001",
    ...olderIssued,
    "—",
    "—",
    "—",
    "—",
  ]);
  const draft = page.locator("tbody tr").last();
  await expect(draft).toHaveAttribute("title", "Still a draft — edit the invoice itself instead.");
  await expect(draft.getByRole("checkbox")).toBeDisabled();
  await draft.click({ force: true });
  await expect(page.getByRole("button", { name: "Create", exact: true })).toBeDisabled();

  await page.getByPlaceholder("Search invoice number or customer…").fill("bharat");
  await expect(numbers.first()).toHaveText("INV-1004");
  await expect(page.locator("tbody tr").filter({ hasNotText: "Bharat Traders" })).toHaveCount(0);
});

test("two invoices of different customers merge into one note addressed to the newest one's customer", async ({
  page,
  request,
}) => {
  await openPicker(page, "/documents/credit-note/create");
  await page.getByRole("checkbox", { name: "INV-1001" }).check();
  await expect(page.getByText("Total: €1,210.00")).toBeVisible();
  await page.getByRole("row", { name: /INV-1004/ }).click();
  await expect(
    page.getByText(
      "These invoices belong to different customers. The new document will be addressed to Bharat Traders only.",
    ),
  ).toBeVisible();
  await expect(page.getByText("Selected invoices use different currencies.")).toBeVisible();
  await page.getByRole("button", { name: "Create from 2 invoices" }).click();
  await expect(page).toHaveURL(/\/documents\/credit-note\/edit\/\d+$/);
  expect(await callsTo(request, "/api/v1/documents/merge")).toHaveLength(1);
  await expect(page.getByText("Created from the selected invoice.")).toBeVisible();
});

test("a payment reminder chases one invoice: a second click replaces the first, creating goes to the queue", async ({
  page,
  request,
}) => {
  await openPicker(page, "/documents/payment-reminder/create");
  await expect(page.getByText("A reminder chases one invoice", { exact: false })).toBeVisible();
  await page.getByRole("row", { name: /INV-1003/ }).click();
  await page.getByRole("row", { name: /INV-1002/ }).click();
  await expect(page.getByRole("checkbox", { name: "INV-1003" })).not.toBeChecked();
  await expect(page.getByRole("checkbox", { name: "INV-1002" })).toBeChecked();
  await page.getByRole("button", { name: "Create", exact: true }).click();
  await expect(page).toHaveURL(/\/reminder-queue$/);
  await expect(page.getByText("Reminder for INV-1002 added to the queue.")).toBeVisible();
  expect(await callsTo(request, "/api/v1/invoices/1002/reminder")).toHaveLength(1);
});

test("a failed create shows the service's message and keeps the choice; a slug that names no type is not found", async ({
  page,
  request,
}) => {
  await forceAnswer(request, {
    method: "POST",
    path: "/api/v1/documents/1001/duplicate",
    status: 422,
    body: { message: "This invoice is already fully credited." },
  });
  await openPicker(page, "/documents/credit-note/create");
  await page.getByRole("checkbox", { name: "INV-1001" }).check();
  await page.getByRole("button", { name: "Create", exact: true }).click();
  await expect(
    page.getByRole("alert").filter({ hasText: "This invoice is already fully credited." }),
  ).toBeVisible();
  await expect(page.getByRole("checkbox", { name: "INV-1001" })).toBeChecked();

  await page.goto("/documents/letter/create");
  await expect(page.getByText(/not found|could not be found|doesn.t exist/i).first()).toBeVisible({
    timeout: 30_000,
  });
});
