import { expect, test, type APIRequestContext, type Page } from "../support/test";
import { apiOrigin } from "../support/environment";
import { signedInDocumentPage } from "./signedInDocuments";

test.beforeEach(async ({ page, request }) => {
  // Each test opens the list and then a dialog with its own requests.
  test.slow();
  await signedInDocumentPage(page, request);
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

async function mailTo(request: APIRequestContext): Promise<string[]> {
  return ((await (await request.get(`${apiOrigin}/__test/mail`)).json()) as Array<{ to: string }>).map(
    (mail) => mail.to,
  );
}

test("a template chosen after editing To keeps To and replaces subject and body", async ({
  page,
  request,
}) => {
  await openList(page, "/documents/invoice");
  await rowAction(page, "INV-0301", "Send email");
  const dialog = page.getByRole("dialog");
  const to = dialog.getByRole("textbox", { name: "To" });
  await expect(to).toHaveValue("accounts@acme-retail.example");
  await expect(dialog.getByRole("textbox", { name: "Subject" })).toHaveValue("Your document INV-0301");
  await to.fill("books@acme-retail.example");
  await dialog.getByRole("combobox", { name: "Email template" }).selectOption({ label: "Friendly" });
  await expect(dialog.getByRole("textbox", { name: "Subject" })).toHaveValue("Here is INV-0301");
  await expect(to).toHaveValue("books@acme-retail.example");
  await dialog.getByRole("button", { name: "Send", exact: true }).click();
  await expect(dialog).toBeHidden();
  expect(await mailTo(request)).toContain("books@acme-retail.example");
});

test("a sending restriction offers the own address, which then sends", async ({ page, request }) => {
  await openList(page, "/documents/invoice");
  await rowAction(page, "INV-0308", "Send email");
  const dialog = page.getByRole("dialog");
  await expect(dialog.getByText("Your trial can only send documents to your own address.")).toBeVisible();
  // Bharat Traders has no address of its own: nothing to send to yet.
  await expect(dialog.getByRole("button", { name: "Send", exact: true })).toBeDisabled();
  await dialog.getByRole("textbox", { name: "To" }).fill("buyer@bharat.example");
  await dialog.getByRole("button", { name: "Send", exact: true }).click();
  await expect(dialog.getByRole("alert")).toHaveCount(2);
  await dialog.getByRole("button", { name: "Send it to myself instead" }).click();
  await expect(dialog.getByRole("textbox", { name: "To" })).toHaveValue("demo@kestrane.test");
  await dialog.getByRole("button", { name: "Send", exact: true }).click();
  await expect(dialog).toBeHidden();
  expect(await mailTo(request)).toEqual(["demo@kestrane.test"]);
});

test("converting a quote opens the new invoice; crediting an invoice opens its credit note", async ({
  page,
}) => {
  await openList(page, "/documents/quote");
  await rowAction(page, "Q-0101", "Duplicate / Convert");
  const dialog = page.getByRole("dialog");
  await dialog.getByRole("combobox", { name: "Create as" }).selectOption("invoice");
  await dialog.getByRole("button", { name: "Convert" }).click();
  await expect(page).toHaveURL(/\/documents\/invoice\/edit\/\d+$/);
  await expect(page.getByText("Document converted successfully.")).toBeVisible();

  await openList(page, "/documents/invoice");
  await rowAction(page, "INV-0301", "Credit this invoice");
  await expect(page.getByRole("dialog").getByText("are copied across and negated")).toBeVisible();
  await page.getByRole("dialog").getByRole("button", { name: "Create" }).click();
  await expect(page).toHaveURL(/\/documents\/credit-note\/edit\/\d+$/);
});

test("a payment registered from the list turns the row's badge to Paid", async ({ page }) => {
  await openList(page, "/documents/invoice");
  await expect(rowOf(page, "INV-1003")).toContainText("Open");
  await rowAction(page, "INV-1003", "Register payment");
  const dialog = page.getByRole("dialog");
  await dialog.getByRole("button", { name: "Register", exact: true }).click();
  await expect(dialog).toBeHidden();
  await expect(rowOf(page, "INV-1003")).toContainText("Paid");
});
