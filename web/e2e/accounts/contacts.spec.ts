import { expect, test } from "../support/test";
import { apiOrigin } from "../support/environment";
import { signedInDocumentPage } from "../documents/signedInDocuments";

let token = "";

test.beforeEach(async ({ page, request }) => {
  token = (await signedInDocumentPage(page, request)).token;
});

test("a contact created for an account carries its badge and id and returns to that account", async ({
  page,
}) => {
  await page.goto("/contact/create?accountId=1&accountName=Acme%20Retail%20GmbH");
  await expect(page.getByText("Acme Retail GmbH").first()).toBeVisible({ timeout: 30_000 });
  await page.getByRole("button", { name: "Save contact" }).first().click();
  // Said twice: in an alert above the form and in a toast.
  await expect(
    page.getByRole("alert").filter({ hasText: "Please correct the highlighted fields." }),
  ).toHaveCount(2);
  await expect(page.getByText("Enter the first name.")).toBeVisible();

  await page.getByLabel("First name").fill("Wilhelmina");
  await page.getByLabel("Last name").fill("Vos");
  const post = page.waitForRequest(
    (sent) => sent.method() === "POST" && sent.url().endsWith("/api/v1/contacts"),
  );
  await page.getByRole("button", { name: "Save contact" }).first().click();
  await expect(page.getByText("Contact successfully created.")).toBeVisible();
  await expect(page).toHaveURL(/\/account\/view\/1$/);
  expect((await post).postDataJSON()).toMatchObject({
    accountId: "1",
    firstName: "Wilhelmina",
    lastName: "Vos",
    middleName: null,
    email: null,
  });
});

test("the list moves a contact to the recycle bin and Undo brings it back", async ({ page }) => {
  await page.goto("/contact?search=kira.brown11");
  const row = page.getByRole("row").filter({ hasText: "Kira Brown" });
  await expect(row).toBeVisible({ timeout: 30_000 });
  await row.getByRole("button", { name: /actions/i }).click();
  await page.getByRole("menu", { name: "Actions" }).getByRole("menuitem", { name: "Delete" }).click();
  const dialog = page.getByRole("dialog", { name: "Delete contact" });
  await expect(dialog).toContainText("Move Kira Brown to the recycle bin?");
  await dialog.getByRole("button", { name: "Delete" }).click();
  await expect(page.getByText("Contact successfully deleted.")).toBeVisible();
  await expect(page.getByText("No contacts match your search.")).toBeVisible();
  await page.getByRole("button", { name: "Undo" }).click();
  await expect(page.getByText("Contact restored.")).toBeVisible();
  await expect(row).toBeVisible();
});

test("linking an account someone linked meanwhile says so and keeps the dialog open", async ({
  page,
  request,
}) => {
  await page.goto("/contact/edit/110");
  await expect(page.getByLabel("First name")).toHaveValue(/.+/, { timeout: 30_000 });
  await expect(page.getByText("Accounts (0)")).toBeVisible();
  await page.getByRole("button", { name: "+ Add" }).click();
  const dialog = page.getByRole("dialog", { name: "Link account" });
  await dialog.getByLabel("Search accounts…").fill("Acme");
  await dialog.getByRole("option", { name: /Acme Retail GmbH/ }).click();
  await dialog.getByLabel("Role (optional)").selectOption("decision_maker");

  const linked = await request.post(`${apiOrigin}/api/v1/account-contact-relations`, {
    headers: { Authorization: `Bearer ${token}` },
    data: { accountId: 1, contactId: 110, relationRole: null },
  });
  expect(linked.status()).toBe(201);
  await dialog.getByRole("button", { name: "Link account" }).click();
  await expect(dialog.getByText("That account is already linked to this contact.")).toBeVisible();

  await dialog.getByRole("button", { name: "Cancel" }).click();
  await page.reload();
  await expect(page.getByText("Accounts (1)")).toBeVisible({ timeout: 30_000 });
  await page.getByRole("button", { name: "+ Add" }).click();
  await page.getByRole("dialog").getByLabel("Search accounts…").fill("Northwind");
  await page.getByRole("option", { name: /Northwind Supplies Ltd/ }).click();
  await page.getByRole("dialog").getByLabel("Role (optional)").selectOption("decision_maker");
  await page.getByRole("dialog").getByRole("button", { name: "Link account" }).click();
  await expect(page.getByText("Accounts (2)")).toBeVisible();
  await expect(page.getByText("Decision Maker · Supplier")).toBeVisible();
  // Acme was linked before this page opened: the dialog never offers it again.
  await page.getByRole("button", { name: "+ Add" }).click();
  await page.getByRole("dialog").getByLabel("Search accounts…").fill("Acme");
  await expect(page.getByText("No matching accounts.")).toBeVisible();
});
