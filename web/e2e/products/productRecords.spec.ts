import { expect, test } from "../support/test";
import { callsTo, forceAnswer, type Tokens } from "../support/clientHarness";
import { productName, serviceCall, signedInProducts } from "./signedInProducts";

let tokens: Tokens;

test.beforeEach(async ({ page, request }) => {
  tokens = await signedInProducts(page, request);
});

test("a create whose image upload fails still lands on the edit page, naming images", async ({
  page,
  request,
}) => {
  await forceAnswer(request, {
    method: "POST",
    path: "/api/v1/products/1001/images",
    status: 500,
    body: { message: "Storage is full." },
  });
  await page.goto("/product/create");
  await productName(page).fill("Desk organiser");
  await page.getByLabel("Product image").setInputFiles({
    name: "organiser.png",
    mimeType: "image/png",
    buffer: Buffer.from("89504e470d0a1a0a", "hex"),
  });
  await page.getByLabel("Attachments").setInputFiles({
    name: "sheet.pdf",
    mimeType: "application/pdf",
    buffer: Buffer.from("%PDF-1.4"),
  });
  await page.getByRole("button", { name: "Save product" }).click();

  await expect(page).toHaveURL(/\/product\/edit\/1001\?stagedFailed=images$/);
  await expect(page.getByText("Product successfully created.")).toBeVisible();
  const warning = page.getByRole("alert").filter({ hasText: "could not be saved" });
  await expect(warning.locator("strong")).toHaveText("images");
  // The attachment went through on its own.
  await expect(page.getByRole("button", { name: "sheet.pdf", exact: true })).toBeVisible();
});

test("a refused create shows the field error and no toast", async ({ page }) => {
  await page.goto("/product/create");
  await productName(page).fill("Desk lamp");
  await page.getByRole("button", { name: "Save product" }).click();
  await expect(page.getByText("A product with this name already exists.")).toBeVisible();
  await expect(page).toHaveURL(/\/product\/create$/);
  await expect(page.locator(".qv-toast")).toHaveCount(0);
});

test("duplicating copies the translations but not the number, serial number, EAN or stock", async ({
  page,
  request,
}) => {
  await serviceCall(request, tokens, "PUT", "/api/v1/products/1", {
    serialNumber: "SN-1",
    ean: "8710000000001",
  });
  await serviceCall(request, tokens, "PUT", "/api/v1/products/1/translations", {
    translations: [{ languageCode: "nl", name: "Bureaulamp", description: "Warm wit" }],
  });
  await page.goto("/product/create?from=1");
  await expect(page.getByText(/This is a copy of Desk lamp\./)).toBeVisible({ timeout: 30_000 });
  await expect(productName(page)).toHaveValue("Desk lamp");
  await productName(page).fill("Desk lamp copy");
  await expect(page.getByLabel("Serial number")).toHaveValue("");
  await expect(page.getByLabel("EAN")).toHaveValue("");
  await page.getByRole("tab", { name: "Translations" }).click();
  await expect(page.getByRole("textbox", { name: "Name" })).toHaveValue("Bureaulamp");
  await page.getByRole("button", { name: "Save product" }).click();
  await expect(page).toHaveURL(/\/product\/edit\/1001$/);

  const copy = (await serviceCall(request, tokens, "GET", "/api/v1/products/1001/form")) as {
    product: Record<string, unknown>;
  };
  expect(copy.product).toMatchObject({
    serialNumber: null,
    ean: null,
    stockQuantity: null,
    salePrice: 19.99,
  });
  const translations = (await serviceCall(request, tokens, "GET", "/api/v1/products/1001/translations")) as {
    translations: unknown[];
  };
  expect(translations.translations).toEqual([
    expect.objectContaining({ languageCode: "nl", name: "Bureaulamp" }),
  ]);
});

test("bulk delete asks with the count and reports it", async ({ page, request }) => {
  await page.goto("/product?sort=productNumber");
  await page.getByRole("checkbox", { name: "Desk lamp" }).check({ timeout: 30_000 });
  await page.getByRole("checkbox", { name: "Office chair" }).check();
  await page.getByRole("button", { name: "Actions for selected" }).click();
  await page.getByRole("menu").getByRole("menuitem", { name: "Delete 2" }).click();
  const dialog = page.getByRole("dialog", { name: "Delete selected products" });
  await expect(dialog).toContainText("Move 2 selected product(s) to the recycle bin?");
  await dialog.getByRole("button", { name: "Delete 2 product(s)" }).click();
  await expect(page.getByText("2 products deleted")).toBeVisible();
  await expect(page.getByRole("link", { name: "Desk lamp" })).toHaveCount(0);
  const posts = await callsTo(request, "/api/v1/products/bulk-delete");
  expect(posts).toHaveLength(1);
});

test("a deleted product comes back with Undo", async ({ page }) => {
  await page.goto("/product?search=lamp");
  const row = page.getByRole("row").filter({ hasText: "Desk lamp" });
  await row.getByRole("button").last().click({ timeout: 30_000 });
  await page.getByRole("menu").getByRole("menuitem", { name: "Delete" }).click();
  const dialog = page.getByRole("dialog", { name: "Delete product" });
  await expect(dialog).toContainText("Move Desk lamp to the recycle bin?");
  await dialog.getByRole("button", { name: "Delete" }).click();
  await expect(page.getByText("Product delete successful.")).toBeVisible();
  await expect(page.getByRole("link", { name: "Desk lamp" })).toHaveCount(0);
  await page.getByRole("button", { name: "Undo" }).click();
  await expect(page.getByText("Product restored.")).toBeVisible();
  await expect(page.getByRole("link", { name: "Desk lamp" })).toBeVisible();
});
