import { expect, test, type Page } from "../support/test";
import { type Tokens } from "../support/clientHarness";
import { serviceCall, signedInProducts } from "./signedInProducts";

let tokens: Tokens;

test.beforeEach(async ({ page, request }) => {
  tokens = await signedInProducts(page, request);
});

const pageLoad = { timeout: 30_000 };

async function chooseWarehouse(page: Page, label: string, name: string) {
  await page.getByLabel(label).click();
  await page.getByRole("option", { name }).click();
}

test("the same warehouse on both sides keeps Create disabled; a transfer is sent, then received", async ({
  page,
  request,
}) => {
  await page.goto("/inventory/transfers");
  await page.getByRole("button", { name: "+ New transfer" }).first().click(pageLoad);
  const dialog = page.getByRole("dialog", { name: "New stock transfer" });
  await chooseWarehouse(page, "From warehouse", "Main warehouse");
  await chooseWarehouse(page, "To warehouse", "Main warehouse");
  const search = dialog.getByRole("combobox", { name: "Add products" });
  await search.fill("Desk lamp");
  // The list can be drawn again as the answer for the whole name arrives: tick the option itself.
  await page.getByRole("option", { name: /Desk lamp/ }).click();
  await page.getByRole("button", { name: "Apply", exact: true }).click();
  await expect(dialog.getByRole("textbox", { name: "Qty Desk lamp" })).toHaveValue("1");
  await expect(dialog.getByText("Source and destination must differ.")).toBeVisible();
  await expect(dialog.getByRole("button", { name: "Create" })).toBeDisabled();
  await chooseWarehouse(page, "To warehouse", "West depot");
  await expect(dialog.getByText("Source and destination must differ.")).toHaveCount(0);
  await dialog.getByRole("textbox", { name: "Qty Desk lamp" }).fill("4");
  await dialog.getByRole("textbox", { name: "Date" }).fill("2026-12-01");
  await dialog.getByRole("button", { name: "Create" }).click();
  await expect(page.getByText("Stock transfer created.")).toBeVisible();
  const row = page.getByRole("row").filter({ hasText: "West depot" }).filter({ hasText: "draft" });
  await row.getByRole("button", { name: "Send" }).click();
  await expect(page.getByText("Transfer marked as sent.")).toBeVisible();
  const inTransit = page.getByRole("row").filter({ hasText: "in transit" });
  await inTransit.getByRole("button", { name: "Receive" }).click();
  await expect(page.getByText("Transfer received.")).toBeVisible();
  await expect(page.getByRole("row").filter({ hasText: "in transit" })).toHaveCount(0);
  const stock = (await serviceCall(request, tokens, "GET", "/api/v1/inventory/products/1/stock")) as {
    levels: { warehouseId: number; quantity: number }[];
  };
  expect(stock.levels).toEqual([
    expect.objectContaining({ warehouseId: 1, quantity: 8 }),
    expect.objectContaining({ warehouseId: 2, quantity: 4 }),
  ]);
});

test("a count is saved for later, finished with the change text, and the product's stock follows", async ({
  page,
  request,
}) => {
  await page.goto("/inventory/counts");
  await page.getByRole("button", { name: "+ New count" }).click(pageLoad);
  const dialog = page.getByRole("dialog", { name: "New stock count" });
  await expect(dialog.getByRole("button", { name: "Start count" })).toBeDisabled();
  await chooseWarehouse(page, "Warehouse", "Main warehouse");
  await dialog.getByRole("button", { name: "Start count" }).click();
  await expect(page.getByText("Stock count started.")).toBeVisible();
  await expect(page.getByRole("heading", { name: "Stock count: Main warehouse" })).toBeVisible();
  const lamp = page.getByRole("textbox", { name: "Counted for Desk lamp" });
  const lampRow = page.getByRole("row").filter({ has: lamp });
  await lamp.fill("7");
  await expect(lampRow.getByRole("cell").last()).toHaveText("\u22125");
  const chair = page.getByRole("textbox", { name: "Counted for Office chair" });
  await chair.fill("3");
  await expect(page.getByRole("row").filter({ has: chair }).getByRole("cell").last()).toHaveText("Matches");
  const saved = page.waitForRequest((sent) => sent.method() === "PUT" && sent.url().endsWith("/lines"));
  await page.getByRole("button", { name: "Save for later" }).click();
  expect(((await saved).postDataJSON() as { lines: unknown[] }).lines).toHaveLength(2);
  await expect(page.getByText("Saved. You can come back and carry on later.")).toBeVisible();
  await page.reload();
  await expect(lamp).toHaveValue("7", pageLoad);
  await page.getByRole("button", { name: "Finish count" }).click();
  const confirm = page.getByRole("dialog", { name: "Finish this count?" });
  await expect(confirm).toContainText("Stock for 1 products will be changed to what you counted.");
  await confirm.getByRole("button", { name: "Finish count" }).click();
  await expect(page.getByText("Count finished. Your stock now matches what you counted.")).toBeVisible();
  await expect(page.getByText("This count is finished.", { exact: false })).toBeVisible();
  await expect(lamp).toHaveCount(0);
  const product = (await serviceCall(request, tokens, "GET", "/api/v1/inventory/products/1/stock")) as {
    onHand: number;
  };
  expect(product.onHand).toBe(7);
});
