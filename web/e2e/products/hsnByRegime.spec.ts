import { expect, test } from "../support/test";
import { type Tokens } from "../support/clientHarness";
import { apiOrigin } from "../support/environment";
import { productName, serviceCall, signedInProducts } from "./signedInProducts";

let tokens: Tokens;

test.beforeEach(async ({ page, request }) => {
  tokens = await signedInProducts(page, request);
});

test("under EU VAT a new product has no HSN field, a product with a code shows it", async ({ page }) => {
  await page.goto("/product/create");
  await expect(productName(page)).toBeVisible({ timeout: 30_000 });
  await expect(page.getByText("Sales pricing")).toBeVisible();
  await expect(page.getByText("HSN / SAC code")).toHaveCount(0);

  await page.goto("/product/edit/4");
  await expect(productName(page)).toHaveValue("Consulting hour", { timeout: 30_000 });
  await expect(page.getByText("HSN / SAC code")).toBeVisible();
  await expect(
    page.locator("#product-hsn-code").locator("xpath=ancestor::div[contains(@class,'rs-hsn')]"),
  ).toContainText("998314");
});

test("under India's GST a new product takes an HSN code", async ({ page, request }) => {
  await page.route(`${apiOrigin}/api/v1/me`, async (route) => {
    const response = await route.fetch();
    await route.fulfill({
      response,
      json: { ...(await response.json()), taxRegime: "gst_in", taxTerm: "GST" },
    });
  });
  await page.goto("/product/create");
  await productName(page).fill("Tax advice hour", { timeout: 30_000 });
  const code = page.getByLabel("HSN / SAC code");
  // The field's chosen value, not its open menu, which lists the code too.
  const chosen = page
    .locator("#product-hsn-code")
    .locator("xpath=ancestor::div[contains(@class,'rs-hsn')]")
    .locator(".typeahead__single-value");
  // The options are drawn again when the code directory arrives; a press on an option that was just
  // replaced takes nothing, so the code is picked again until the field shows it chosen.
  await expect(async () => {
    await code.fill("998314");
    await page.getByRole("option", { name: /998314/ }).click({ timeout: 5_000 });
    await expect(chosen).toContainText("998314", { timeout: 2_000 });
  }).toPass({ timeout: 30_000 });
  await page.getByRole("button", { name: "Save product" }).click();
  await expect(page).toHaveURL(/\/product\/edit\/1001/);
  const saved = (await serviceCall(request, tokens, "GET", "/api/v1/products/1001/form")) as {
    product: { hsnCode: string | null };
  };
  expect(saved.product.hsnCode).toBe("998314");
});
