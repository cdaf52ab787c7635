import { expect, test } from "../support/test";
import { callsTo, type Tokens } from "../support/clientHarness";
import { apiOrigin } from "../support/environment";
import { serviceCall, signedInProducts } from "./signedInProducts";

let tokens: Tokens;

test.beforeEach(async ({ page, request }) => {
  tokens = await signedInProducts(page, request);
});

const pageLoad = { timeout: 30_000 };

test("a stock item at its minimal level shows the low-stock badge in amber", async ({ page, request }) => {
  await serviceCall(request, tokens, "PUT", "/api/v1/products/1", {
    stockQuantity: 5,
    stockMinimalQuantity: 5,
  });
  await page.goto("/product/view/1");
  const onHand = page.getByTestId("stock-on-hand");
  await expect(onHand).toHaveText("5", pageLoad);
  await expect(onHand).toHaveAttribute("data-tone", "warning");
  await expect(page.getByText("Low stock", { exact: true })).toBeVisible();
});

test("a negative adjustment hides the unit cost, sends it as null and lowers the stock", async ({
  page,
  request,
}) => {
  await page.goto("/product/view/1?tab=stock");
  await page.getByRole("button", { name: "+ Add adjustment" }).click(pageLoad);
  const quantity = page.getByRole("textbox", { name: "Quantity" });
  await quantity.fill("4");
  await page.getByRole("textbox", { name: "Unit cost" }).fill("9.50");
  await quantity.fill("-3");
  await expect(page.getByRole("textbox", { name: "Unit cost" })).toHaveCount(0);
  const posted = page.waitForRequest(
    (sent) => sent.method() === "POST" && sent.url().endsWith("/api/v1/products/1/stock-mutations"),
  );
  await page.getByRole("button", { name: "Save", exact: true }).click();
  expect((await posted).postDataJSON()).toMatchObject({ quantity: -3, unitCost: null });
  await expect(page.getByRole("cell", { name: "-3" })).toBeVisible();
  await expect(page.getByRole("cell", { name: "Manual adjustment" })).toBeVisible();
  const form = (await serviceCall(request, tokens, "GET", "/api/v1/products/1/form")) as {
    product: { stockQuantity: number };
  };
  expect(form.product.stockQuantity).toBe(9);
});

test("the documents tab asks for documents only once it is opened", async ({ page, request }) => {
  await page.goto("/product/view/1");
  await expect(page.getByText("Key information", { exact: true })).toBeVisible(pageLoad);
  expect(await callsTo(request, "/api/v1/products/1/documents")).toHaveLength(0);
  await page.getByRole("tab", { name: "Documents" }).click();
  await expect(page.getByText("No invoices found for this product.")).toBeVisible();
  expect(await callsTo(request, "/api/v1/products/1/documents")).toHaveLength(1);
});

test("with inventory switched off the stock by location is neither shown nor asked for", async ({
  page,
  request,
}) => {
  await page.route(`${apiOrigin}/api/v1/extensions`, (route) =>
    route.fulfill({
      status: 200,
      json: { integrations: [{ category: "app", isActive: true, integrationType: "crm" }] },
    }),
  );
  await page.goto("/product/view/1?tab=stock");
  await expect(page.getByText("Stock movements", { exact: true })).toBeVisible(pageLoad);
  await expect(page.getByText("Stock by location")).toHaveCount(0);
  expect(await callsTo(request, "/api/v1/inventory/products/1/stock")).toHaveLength(0);
  expect(await callsTo(request, "/api/v1/inventory/warehouses")).toHaveLength(0);
});

test("a file added on the dashboard is listed and deleted; a text file offered as an image is refused with its reason", async ({
  page,
}) => {
  await page.goto("/product/view/1");
  await expect(page.getByText("No attachments.")).toBeVisible(pageLoad);
  await page.getByLabel("Attachment file").setInputFiles({
    name: "datasheet.txt",
    mimeType: "text/plain",
    buffer: Buffer.from("lamp data"),
  });
  const row = page.getByRole("row").filter({ hasText: "datasheet.txt" });
  await expect(row).toContainText("text/plain");
  await row.getByRole("button", { name: "Delete datasheet.txt" }).click();
  await expect(page.getByText("No attachments.")).toBeVisible();

  await page.getByLabel("Image file").setInputFiles({
    name: "notes.txt",
    mimeType: "text/plain",
    buffer: Buffer.from("not a picture"),
  });
  await expect(page.getByRole("alert").filter({ hasText: /image/i })).toBeVisible();
  await expect(page.getByRole("figure")).toHaveCount(0);
});
