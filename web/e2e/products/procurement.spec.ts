import { expect, test, type Page } from "../support/test";
import { type Tokens } from "../support/clientHarness";
import { serviceCall, signedInProducts } from "./signedInProducts";

let tokens: Tokens;

test.beforeEach(async ({ page, request }) => {
  tokens = await signedInProducts(page, request);
});

const pageLoad = { timeout: 30_000 };

async function choose(page: Page, label: string, option: string) {
  await page.getByLabel(label).click();
  await page.getByRole("option", { name: option }).click();
}

test("goods are received against a purchase order: what remains starts filled, a fully received line starts at 0", async ({
  page,
  request,
}) => {
  await page.goto("/procurement/goods-receipts");
  await page.getByRole("button", { name: "+ Receive goods" }).click(pageLoad);
  const dialog = page.getByRole("dialog", { name: "Receive goods" });
  await choose(page, "Purchase order", "PO-3001 · 2026-11-20");
  await choose(page, "Receive into warehouse", "West depot");
  await dialog.getByRole("textbox", { name: "Date received" }).fill("2026-11-25");
  await expect(dialog.getByRole("textbox", { name: "Receive now Desk lamp" })).toHaveValue("10");
  await expect(dialog.getByRole("textbox", { name: "Receive now Office chair" })).toHaveValue("0");
  await dialog.getByRole("textbox", { name: "Receive now Desk lamp" }).fill("4");
  await dialog.getByRole("textbox", { name: "Lot / batch Desk lamp" }).fill("  LOT-9 ");
  const posted = page.waitForRequest(
    (sent) => sent.method() === "POST" && sent.url().endsWith("/api/v1/procurement/goods-receipts"),
  );
  await dialog.getByRole("button", { name: "Receive" }).click();
  expect((await posted).postDataJSON()).toEqual({
    purchaseOrderId: "3001",
    warehouseId: "2",
    dateReceived: "2026-11-25",
    lines: [{ purchaseOrderLineId: 1, productId: 1, quantityReceived: 4, lotId: "LOT-9" }],
  });
  await expect(page.getByText("Goods received.")).toBeVisible();
  await expect(page.getByRole("row").filter({ hasText: "PO-3001" })).toBeVisible();
  const lines = (await serviceCall(
    request,
    tokens,
    "GET",
    "/api/v1/procurement/purchase-orders/3001/lines",
  )) as {
    lines: { remainingQuantity: number }[];
  };
  expect(lines.lines[0]?.remainingQuantity).toBe(6);
});

test("the held supplier invoice is listed as blocked and links to its editor", async ({ page }) => {
  await page.goto("/procurement/match-exceptions");
  const row = page.getByRole("row").filter({ hasText: "PUR-2001" });
  await expect(row).toContainText("Blocked", pageLoad);
  await expect(row.getByRole("link", { name: "PUR-2001" })).toHaveAttribute(
    "href",
    "/documents/purchase/edit/2001",
  );
});
