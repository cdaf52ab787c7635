import { expect, test, type Page } from "../support/test";
import { apiOrigin } from "../support/environment";
import { signedInDocumentPage } from "../documents/signedInDocuments";

let token = "";

test.beforeEach(async ({ page, request }) => {
  token = (await signedInDocumentPage(page, request)).token;
});

const feed = (page: Page) => page.getByRole("list", { name: "Activity" }).getByRole("listitem");

test("a supplier-only account offers a purchase order, the supplier block and purchase payments only", async ({
  page,
}) => {
  await page.goto("/account/view/3");
  await expect(page.getByText("Key information")).toBeVisible({ timeout: 30_000 });
  await expect(page.getByRole("link", { name: "Purchase order" })).toBeVisible();
  await expect(page.getByRole("button", { name: "Create", exact: true })).toHaveCount(0);
  await expect(page.getByRole("region", { name: "Supplier" })).toBeVisible();
  await expect(page.getByRole("region", { name: "Customer" })).toHaveCount(0);

  await page.getByRole("tab", { name: "Payments" }).click();
  await expect(page.getByRole("heading", { name: "Purchase payments" })).toBeVisible();
  await expect(page.getByRole("heading", { name: "Invoice payments" })).toHaveCount(0);
});

test("setting From reloads the tiles and charts with it, never the summary", async ({ page }) => {
  const sections: string[] = [];
  page.on("request", (sent) => {
    const url = new URL(sent.url());
    if (url.pathname === "/api/v1/accounts/1/dashboard") sections.push(url.search);
  });
  await page.goto("/account/view/1");
  await expect(page.getByText("Open invoices")).toBeVisible({ timeout: 30_000 });
  await expect(page.getByText("(This year)")).toBeVisible();
  sections.length = 0;

  await page.getByLabel("From").fill("2025-01-01");
  await expect(page.getByRole("button", { name: "Reset" })).toBeVisible();
  await expect.poll(() => sections.filter((search) => search.includes("from=2025-01-01")).length).toBe(3);
  expect(sections.some((search) => search.includes("section=summary"))).toBe(false);
});

test("twelve feed items show ten until Show more", async ({ page, request }) => {
  for (let index = 1; index <= 12; index += 1) {
    const answer = await request.post(`${apiOrigin}/api/v1/accounts/30/notes`, {
      headers: { Authorization: `Bearer ${token}` },
      data: { subject: `Visit ${index}`, note: "<p>Brought <b>samples</b></p>" },
    });
    expect(answer.status()).toBe(201);
  }
  await page.goto("/account/view/30");
  await expect(feed(page)).toHaveCount(10, { timeout: 30_000 });
  await expect(feed(page).first()).toContainText("Brought samples");
  await page.getByRole("button", { name: "Show more" }).click();
  await expect(feed(page)).toHaveCount(12);
  await page.getByRole("button", { name: "Show less" }).click();
  await expect(feed(page)).toHaveCount(10);
});

test("a file uploaded to the account downloads again with its size", async ({ page }) => {
  await page.goto("/account/view/40");
  await expect(page.getByText("No files yet.")).toBeVisible({ timeout: 30_000 });
  await page.getByLabel("Upload file").setInputFiles({
    name: "price-list.txt",
    mimeType: "text/plain",
    buffer: Buffer.alloc(1536, "a"),
  });
  await expect(page.getByText("File uploaded successfully.")).toBeVisible();
  await expect(page.getByText("Files (1)")).toBeVisible();
  await expect(page.locator("#account-files")).toContainText("2 KB");

  const download = page.waitForEvent("download");
  await page.getByRole("button", { name: "price-list.txt" }).click();
  expect((await download).suggestedFilename()).toBe("price-list.txt");
  await expect(page).toHaveURL(/\/account\/view\/40$/);
});

test("a contact created from the account's Contacts tab comes back to the account", async ({ page }) => {
  await page.goto("/account/view/2");
  await expect(page.getByText("Key information")).toBeVisible({ timeout: 30_000 });
  await page.getByRole("tab", { name: /Contacts/ }).click();
  await page.getByRole("link", { name: "New contact" }).click();
  await expect(page).toHaveURL(/\/contact\/create\?accountId=.*accountName=Bharat/);
  await page.getByLabel("First name").fill("Priya");
  await page.getByLabel("Last name").fill("Raman");
  await page.getByRole("button", { name: "Save contact" }).first().click();
  await expect(page.getByText("Contact successfully created.")).toBeVisible();
  await expect(page).toHaveURL(/\/account\/view\/2$/);
  await page.getByRole("tab", { name: /Contacts/ }).click();
  await expect(page.getByRole("link", { name: "Priya Raman" })).toBeVisible();
});

test("the address book says why a save was refused, then adds, defaults and deletes an address", async ({
  page,
}) => {
  await page.goto("/account/view/1");
  await expect(page.getByText("Key information")).toBeVisible({ timeout: 30_000 });
  await page.getByRole("button", { name: "More actions" }).click();
  await page.getByRole("menu").getByRole("menuitem", { name: "Addresses" }).click();
  const book = page.getByRole("dialog", { name: "Addresses" });
  await expect(book.getByRole("row")).toHaveCount(2);

  await book.getByRole("button", { name: "+ Add address" }).click();
  await expect(book).toHaveCount(0);
  const editor = page.getByRole("dialog", { name: "Add address" });
  await editor.getByLabel("Name").fill("Warehouse");
  await editor.getByRole("button", { name: "Save" }).click();
  await expect(editor.getByText("Please correct the highlighted fields.")).toBeVisible();
  await expect(editor.getByText("Enter a street or a city.")).toBeVisible();

  await editor.getByLabel("City").fill("Potsdam");
  await editor.getByRole("button", { name: "Save" }).click();
  await expect(editor).toHaveCount(0);
  await expect(book.getByRole("row")).toHaveCount(3);
  const warehouse = book.getByRole("row").filter({ hasText: "Warehouse" });
  await expect(warehouse).toContainText("Shipping");
  await expect(warehouse).toContainText("Default");

  await warehouse.getByRole("button", { name: /actions/i }).click();
  await page.getByRole("menu", { name: "Actions" }).getByRole("menuitem", { name: "Delete" }).click();
  const confirm = page.getByRole("dialog", { name: "Delete address" });
  await expect(confirm).toContainText("Delete this shipping address?");
  await confirm.getByRole("button", { name: "Delete" }).click();
  await expect(book.getByRole("row")).toHaveCount(2);
});
