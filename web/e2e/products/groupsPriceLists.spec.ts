import { expect, test } from "../support/test";
import { forceAnswer, type Tokens } from "../support/clientHarness";
import { serviceCall, signedInProducts } from "./signedInProducts";

let tokens: Tokens;

test.beforeEach(async ({ page, request }) => {
  tokens = await signedInProducts(page, request);
});

const pageLoad = { timeout: 30_000 };

test("a group made of a product and a text line is created with its sums and columns", async ({
  page,
  request,
}) => {
  await page.goto("/product-group/create");
  await page.getByRole("textbox", { name: /^Name/ }).fill("Lamp kit", pageLoad);
  const search = page.getByRole("combobox", { name: "Search products to add…" });
  await search.fill("Desk lamp");
  await expect(page.getByRole("option", { name: /Desk lamp/ })).toBeVisible();
  await search.press("ArrowDown");
  await search.press("Enter");
  const row = page.getByRole("row").filter({ hasText: "Desk lamp" });
  await expect(row).toContainText("P-1001");
  await row.getByRole("textbox", { name: "Qty" }).fill("3");
  await row.getByRole("textbox", { name: "Price" }).fill("10");
  await row.getByRole("textbox", { name: "Discount" }).fill("10");
  await page.getByRole("button", { name: "+ Add text line" }).click();
  await page.getByRole("textbox", { name: "Text line" }).fill("Bulb included");
  await expect(row.getByRole("cell").nth(7)).toHaveText("27,00");
  await page.getByRole("switch", { name: "Use margin pricing" }).check();
  // 27,00 sold against 3 × 8,50 bought (the demo user writes decimal commas).
  await expect(page.getByRole("textbox", { name: "Margin %" })).toHaveValue("5,56%");
  await page.getByRole("switch", { name: "Article code" }).check();
  const posted = page.waitForRequest(
    (sent) => sent.method() === "POST" && sent.url().endsWith("/api/v1/product-groups"),
  );
  await page.getByRole("button", { name: "Create", exact: true }).click();
  const body = (await posted).postDataJSON() as {
    lines: { productId?: number; quantity: number; discount: number; extraText: string | null }[];
    columns: Record<string, boolean>;
    useMargin: boolean;
  };
  expect(body.useMargin).toBe(true);
  expect(body.lines).toMatchObject([
    { productId: 1, quantity: 3, discount: 10 },
    { quantity: 0, extraText: "Bulb included" },
  ]);
  expect(body.lines[1]).not.toHaveProperty("productId");
  expect(body.columns).toMatchObject({ showArticleCode: true, showProductName: true });
  await expect(page.getByText("Product group successfully created.")).toBeVisible();
  const listed = page.getByRole("row").filter({ hasText: "Lamp kit" });
  await expect(listed).toContainText("27,00");
  await expect(listed).toContainText("margin");
  const answer = (await serviceCall(request, tokens, "GET", "/api/v1/product-groups?search=Lamp%20kit")) as {
    rows: { id: number }[];
  };
  expect(answer.rows).toHaveLength(1);
});

test("a refused group shows the service's message above the form and keeps what was typed", async ({
  page,
  request,
}) => {
  await page.goto("/product-group/edit/1");
  const name = page.getByRole("textbox", { name: /^Name/ });
  await expect(name).toHaveValue("Desk starter kit", pageLoad);
  await expect(page.getByRole("textbox", { name: "Text line" })).toHaveValue("Assembly included");
  await name.fill("Desk starter kit XL");
  await forceAnswer(request, {
    method: "PUT",
    path: "/api/v1/product-groups/1",
    status: 422,
    body: { errors: { name: "This name is taken." } },
  });
  await page.getByRole("button", { name: "Save changes" }).click();
  await expect(page.getByRole("alert").filter({ hasText: "This name is taken." })).toBeVisible();
  await expect(name).toHaveValue("Desk starter kit XL");
});

test("retyping the stored list price sends nothing; a new price is set by hand and reset", async ({
  page,
}) => {
  await page.goto("/product/price-lists/2/prices");
  const search = page.getByRole("searchbox", { name: "Search products…" });
  await search.fill("Office chair", pageLoad);
  await search.press("Enter");
  const price = page.getByRole("textbox", { name: "List price Office chair" });
  await expect(price).toHaveValue("130,38");
  const puts: string[] = [];
  page.on("request", (sent) => {
    if (sent.method() === "PUT" && sent.url().includes("/prices/")) puts.push(sent.postData() ?? "");
  });
  await price.fill("130,380");
  await price.press("Enter");
  await price.fill("130,38");
  await price.press("Tab");
  const put = page.waitForRequest(
    (sent) => sent.method() === "PUT" && sent.url().endsWith("/price-lists/2/prices/2"),
  );
  await price.fill("120");
  await price.press("Enter");
  expect((await put).postDataJSON()).toEqual({ price: 120 });
  // Enter leaves the field; once the list has the stored price the field shows it.
  await expect(price).toHaveValue("120,00");
  await expect(price).not.toBeFocused();
  await expect(price).toHaveClass(/fw-bold/);
  expect(puts).toHaveLength(1);
  await page.getByRole("button", { name: "Reset to the rule price" }).click();
  await expect(price).toHaveValue("130,38");
  await expect(price).not.toHaveClass(/fw-bold/);
});

test("applying a rule with an empty discount asks first, sends 0 and clears the hand-set prices", async ({
  page,
}) => {
  await page.goto("/product/price-lists/2/prices");
  const search = page.getByRole("searchbox", { name: "Search products…" });
  await search.fill("Desk lamp", pageLoad);
  await search.press("Enter");
  const price = page.getByRole("textbox", { name: "List price Desk lamp" });
  await expect(price).toHaveValue("30,00");
  await expect(price).toHaveClass(/fw-bold/);
  await page.getByRole("button", { name: "Apply rule" }).click();
  await page.getByRole("button", { name: "Apply to the whole list" }).click();
  const dialog = page.getByRole("dialog", { name: "Apply pricing rule" });
  await expect(dialog).toContainText("Hand-set prices on this page will be cleared.");
  const posted = page.waitForRequest((sent) => sent.url().endsWith("/price-lists/2/apply-rule"));
  await dialog.getByRole("button", { name: "Confirm" }).click();
  expect((await posted).postDataJSON()).toEqual({ discount: 0, discountType: false });
  await expect(page.getByText("Pricing rule applied to all products.")).toBeVisible();
  await expect(page.getByRole("button", { name: "Apply rule" })).toBeVisible();
  await expect(price).toHaveValue("19,99");
  await expect(price).not.toHaveClass(/fw-bold/);
});

test("a price list is duplicated under a trimmed name and shown in the list", async ({ page }) => {
  await page.goto("/product/price-lists");
  const row = page.getByRole("row").filter({ hasText: "Wholesale" });
  await expect(row).toContainText("12,50%", pageLoad);
  await expect(page.getByRole("row").filter({ hasText: "Retail" })).toContainText("∞ – ∞");
  await row.getByRole("button", { name: "Duplicate" }).click();
  const dialog = page.getByRole("dialog", { name: "Duplicate price list" });
  const name = dialog.getByRole("textbox", { name: "Name" });
  await expect(name).toHaveValue("Wholesale (copy)");
  await expect(name).toBeFocused();
  await name.fill("   ");
  await expect(dialog.getByRole("button", { name: "Duplicate" })).toBeDisabled();
  await name.fill("  Wholesale north ");
  const posted = page.waitForRequest((sent) => sent.url().endsWith("/price-lists/2/duplicate"));
  await dialog.getByRole("button", { name: "Duplicate" }).click();
  expect((await posted).postDataJSON()).toEqual({ name: "Wholesale north", description: null });
  await expect(dialog).toHaveCount(0);
  await expect(page.getByRole("row").filter({ hasText: "Wholesale north" })).toBeVisible();
});
