import { expect, test } from "../support/test";
import { type Tokens } from "../support/clientHarness";
import { serviceCall, signedInProducts } from "./signedInProducts";

let tokens: Tokens;

test.beforeEach(async ({ page, request }) => {
  tokens = await signedInProducts(page, request);
});

const pageLoad = { timeout: 30_000 };

test("the create address opens the dialog on the list and a category without accounts sends empty texts", async ({
  page,
}) => {
  await page.goto("/product");
  await expect(page.getByRole("link", { name: "Desk lamp" })).toBeVisible(pageLoad);
  await page.goto("/product-category/create");
  const dialog = page.getByRole("dialog", { name: "New category" });
  await expect(dialog).toBeVisible(pageLoad);
  await expect(page).toHaveURL(/\/product-category\?create=true$/);
  await expect(dialog.getByRole("button", { name: "Create" })).toBeDisabled();
  await dialog.getByRole("textbox", { name: /^Name/ }).fill("Lighting");
  const posted = page.waitForRequest(
    (sent) => sent.method() === "POST" && sent.url().endsWith("/api/v1/product-categories"),
  );
  await dialog.getByRole("textbox", { name: /^Name/ }).press("Enter");
  expect((await posted).postDataJSON()).toEqual({
    name: "Lighting",
    code: "",
    description: "",
    ledgerAccountCostId: "",
    ledgerAccountProfitId: "",
    ledgerAccountStockId: "",
  });
  await expect(page.getByText("Category successfully created.")).toBeVisible();
  await expect(dialog).toHaveCount(0);
  await expect(page.getByRole("link", { name: "Lighting" })).toBeVisible();
  // The create address was replaced in the history: Back never returns to it.
  await page.goBack();
  await expect(page).not.toHaveURL(/\/product-category\/create/);
});

test("a filtered catalog keeps the hidden chosen products and counts them all", async ({ page, request }) => {
  await page.goto("/product/catalogs/create");
  await page.getByRole("textbox", { name: /^Name/ }).fill("Desk set", pageLoad);
  const list = page.getByRole("checkbox");
  await page.getByText("Desk lamp", { exact: true }).click();
  await page.getByText("Office chair", { exact: true }).click();
  await page.getByRole("textbox", { name: "Search products…" }).fill("lamp");
  await expect(list).toHaveCount(1);
  const heading = page.getByRole("heading", { name: "Products in catalog" });
  await expect(heading.locator("xpath=..")).toHaveText(/Products in catalog\s*2$/);
  await page.getByRole("button", { name: "Create catalog" }).click();
  await expect(page.getByText("Catalog successfully created.")).toBeVisible();
  await expect(page.getByRole("row").filter({ hasText: "Desk set" })).toContainText("2");
  const created = (await serviceCall(request, tokens, "GET", "/api/v1/product-catalogs/101")) as {
    selectedProductIds: number[];
  };
  expect(created.selectedProductIds).toEqual([1, 2]);
});
