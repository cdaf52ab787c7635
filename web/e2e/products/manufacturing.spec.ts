import { expect, test, type Page } from "../support/test";
import { callsTo, type Tokens } from "../support/clientHarness";
import { serviceCall, signedInProducts } from "./signedInProducts";

let tokens: Tokens;

test.beforeEach(async ({ page, request }) => {
  tokens = await signedInProducts(page, request);
});

const pageLoad = { timeout: 30_000 };

async function choose(page: Page, label: string, option: string | RegExp) {
  await page.getByLabel(label, { exact: true }).click();
  await page.getByRole("option", { name: option }).click();
}

test("a BOM copied from a kit reports the skipped text line; changing only components sends only the lines", async ({
  page,
  request,
}) => {
  await page.goto("/manufacturing/boms");
  await page.getByRole("button", { name: "+ New BOM" }).click(pageLoad);
  const dialog = page.getByRole("dialog", { name: "New BOM" });
  await expect(dialog.getByRole("button", { name: "Create" })).toBeDisabled();
  await dialog.getByRole("combobox", { name: "Finished product" }).fill("Precision scale");
  await page.getByRole("option", { name: /Precision scale/ }).click();
  await page.getByRole("button", { name: "Apply", exact: true }).click();
  await dialog.getByLabel("Version").fill("0");
  await choose(page, "Copy components from a kit", "Desk starter kit");
  await dialog.getByRole("button", { name: "Create" }).click();
  await expect(page.getByText("3 components copied, 1 kit lines skipped (no product).")).toBeVisible();

  const row = page.getByRole("row").filter({ hasText: "Precision scale" });
  await expect(row).toContainText("v1");
  await row.getByRole("button", { name: "Precision scale" }).click();
  const components = page.getByRole("dialog", { name: "BOM components" });
  await components.getByRole("textbox", { name: "Scrap % Desk lamp" }).fill("2");
  await components.getByRole("button", { name: "Save" }).click();
  await expect(page.getByText("Components saved.")).toBeVisible();
  const bomUpdates = (await callsTo(request, "/api/v1/manufacturing/boms/101")).filter(
    (call) => call.method === "PUT",
  );
  expect(bomUpdates).toHaveLength(0);
  const bom = (await serviceCall(request, tokens, "GET", "/api/v1/manufacturing/boms/101")) as {
    version: number;
    lines: { componentName: string; scrapPct: number }[];
  };
  expect(bom.version).toBe(1);
  expect(bom.lines.map((line) => [line.componentName, line.scrapPct])).toEqual([
    ["Desk lamp", 2],
    ["Office chair", 0],
    ["Printer paper", 0],
  ]);
});

test("a work order goes from release to close, consuming a batch and logging hours", async ({ page }) => {
  await page.goto("/manufacturing/work-orders");
  await page.getByRole("button", { name: "+ New work order" }).click(pageLoad);
  const dialog = page.getByRole("dialog", { name: "New work order" });
  await choose(page, "BOM", "Desk lamp v1");
  await expect(dialog.getByRole("button", { name: "Create" })).toBeDisabled();
  await dialog.getByLabel("Planned quantity").fill("10");
  await choose(page, "Warehouse", "Main warehouse");
  await dialog.getByRole("button", { name: "Create" }).click();
  await expect(page.getByText("Work order created.")).toBeVisible();

  const order = page
    .getByRole("row")
    .filter({ hasText: "Desk lamp" })
    .filter({ hasText: /^Desk lamp10/ });
  await order.getByRole("button", { name: "Release" }).click();
  await expect(page.getByText("Work order released.")).toBeVisible();
  await expect(order).toContainText("released");

  await order.getByRole("button", { name: "Desk lamp" }).click();
  const detail = page.getByRole("dialog", { name: "Work order" });
  await expect(detail.getByText("Planned: 10 · Produced: 0")).toBeVisible();
  await detail.getByLabel("Lot / batch Printer paper").fill("PP-2611");
  await detail.getByRole("button", { name: "Consume components" }).click();
  await expect(page.getByText("Components consumed.")).toBeVisible();
  await expect(detail.getByRole("row").filter({ hasText: "Printer paper" })).toContainText("PP-2611");

  const hours = detail.getByRole("textbox", { name: "Log hours 1. Assemble" });
  const log = detail.getByRole("row").filter({ hasText: "1. Assemble" }).getByRole("button", { name: "Log" });
  await hours.fill("0");
  await expect(log).toBeDisabled();
  await hours.fill("2");
  await log.click();
  await expect(page.getByText("Hours logged — labor applied to WIP.")).toBeVisible();
  await expect(hours).toHaveValue("");
  // Material 10.5 × 4.00 + 20 × 3.10, labor 2 h at 40, overhead 25 % of it (the demo user writes 204,00).
  await expect(detail.getByRole("row", { name: "Total cost" })).toContainText("204,00");
  await detail.getByText("Close", { exact: true }).click();

  await order.getByRole("button", { name: "Complete" }).click();
  await expect(page.getByText("Work order completed.")).toBeVisible();
  await order.getByRole("button", { name: "Close" }).click();
  await expect(page.getByText("Work order closed — variance settled.")).toBeVisible();
  await expect(order).toContainText("closed");
  await expect(order.getByRole("button")).toHaveCount(1);

  await order.getByRole("button", { name: "Desk lamp" }).click();
  await expect(detail.getByRole("row", { name: "Relieved on completion" })).toContainText("204,00");
  await expect(detail.getByRole("row", { name: "Variance (residual in WIP)" })).toContainText("0,00");
  await expect(detail.getByText("Log hours")).toHaveCount(0);
});
