import { expect, test, type Page } from "../support/test";
import { signedInDocumentPage } from "./signedInDocuments";

test.beforeEach(async ({ page, request }) => {
  test.slow();
  await signedInDocumentPage(page, request);
});

const card = (page: Page, invoice: string) => page.locator("section").filter({ hasText: invoice });
const toast = (page: Page, text: string) => page.locator(".qv-toast-stack").getByText(text);

test("a reminder queued from an invoice is reviewed, and each card sends with a toast per result", async ({
  page,
}) => {
  await page.goto("/documents/invoice");
  const row = page.locator("table").first().locator("tbody tr").filter({ hasText: "INV-0302" });
  await row.getByRole("button", { name: "Actions" }).click();
  await page.getByRole("menu").getByRole("menuitem", { name: "Payment reminder", exact: true }).click();
  const dialog = page.getByRole("dialog");
  await dialog.getByRole("button", { name: "Send reminder now" }).click();
  await expect(dialog.getByText("Reminder for INV-0302 added to the queue.")).toBeVisible();
  await dialog.getByRole("link", { name: "Open Payment Reminders" }).click();

  await expect(page.getByRole("heading", { name: "Payment reminders" })).toBeVisible();
  await expect(page.getByRole("tab", { name: /To review/ })).toContainText("4");
  // One address for two customers: two cards; two invoices of one customer: one card led by level 2.
  const books = card(page, "INV-0306");
  await expect(books).toContainText("INV-0308");
  await expect(books).toContainText("Level 2 · Standard reminders");
  await expect(books.getByText("The second reminder adds a late fee.")).toBeVisible();
  await expect(card(page, "INV-0301")).not.toContainText("INV-0306");
  await books.getByRole("button", { name: "Show message" }).click();
  await expect(books.locator("pre")).toContainText("Invoice INV-0308 is overdue.");

  await books.getByRole("button", { name: "Send" }).click();
  await expect(toast(page, "Reminder for INV-0306 sent to ap@ledgerhouse.example.")).toBeVisible();
  await expect(toast(page, "Reminder for INV-0308 sent to ap@ledgerhouse.example.")).toBeVisible();
  await expect(books).toBeHidden();

  await card(page, "INV-0301").getByRole("button", { name: "Send" }).click();
  await expect(toast(page, "INV-0301 is paid; no reminder was sent.")).toBeVisible();
  await expect(page.getByRole("tab", { name: /To review/ })).toContainText("1");

  await card(page, "INV-0302").getByRole("button", { name: "Discard" }).click();
  await page.getByRole("dialog").getByRole("button", { name: "Discard" }).click();
  await expect(toast(page, "Reminder discarded.")).toBeVisible();
  await expect(page.getByText("Nothing waiting for review")).toBeVisible();

  await page.getByRole("tab", { name: /Going out next/ }).click();
  await expect(card(page, "INV-0310")).toBeVisible();
  await expect(card(page, "INV-0310").getByRole("button", { name: "Send" })).toHaveCount(0);

  await page.getByRole("tab", { name: "History" }).click();
  const history = page.getByRole("tabpanel").locator("tbody tr");
  await expect(history).toHaveCount(6);
  await expect(history.filter({ hasText: "INV-0302" })).toContainText("Discarded");
  await expect(history.filter({ hasText: "INV-0301" })).toContainText("Not sent");
});
