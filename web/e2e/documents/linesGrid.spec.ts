import { expect, test, type APIRequestContext, type Locator, type Page } from "../support/test";
import { fileURLToPath } from "node:url";
import { callsTo, keepSession, signInThroughService } from "../support/clientHarness";
import { resetService } from "../support/service";

const linesFixture = fileURLToPath(new URL("../fixtures/document-lines.xlsx", import.meta.url));

async function signedIn(page: Page, request: APIRequestContext): Promise<void> {
  await resetService(request);
  const tokens = await signInThroughService(request);
  await keepSession(page, tokens);
}

const lines = (page: Page) => page.locator("#document-form-lines-section tbody > tr");
const descriptions = (page: Page) =>
  page.locator("#document-form-lines-section tbody").getByRole("combobox", { name: "Description / Product" });

async function expectValues(fields: Locator, values: string[]): Promise<void> {
  await expect(fields).toHaveCount(values.length);
  for (const [index, value] of values.entries()) await expect(fields.nth(index)).toHaveValue(value);
}

async function newInvoice(page: Page): Promise<void> {
  await page.goto("/documents/invoice/create");
  // The first visit builds the page's chunks; a loaded machine takes its time.
  await expect(lines(page)).toHaveCount(1, { timeout: 30_000 });
}

test.beforeEach(async ({ page, request }) => {
  await signedIn(page, request);
});

test("three products ticked at once fill the line and the two below it, in the order ticked", async ({
  page,
}) => {
  await newInvoice(page);
  await descriptions(page).first().click();
  const list = page.getByRole("listbox");
  await list.getByRole("option", { name: /Office chair/ }).click();
  await list.getByRole("option", { name: /Desk lamp/ }).click();
  await list.getByRole("option", { name: /Notebook A5/ }).click();
  await expect(page.getByText("3 products selected")).toBeVisible();
  await page.getByRole("button", { name: "Apply" }).click();
  await expect(lines(page)).toHaveCount(3);
  await expectValues(descriptions(page), [
    "Ergonomic office chair",
    "LED desk lamp, warm white",
    "Notebook A5",
  ]);
  await expectValues(lines(page).getByRole("textbox", { name: "Qty" }), ["1", "1", "1"]);
});

test("a product group replaces its line by its components; a group without components fills the line", async ({
  page,
}) => {
  await newInvoice(page);
  const search = descriptions(page).first();
  await search.click();
  await search.fill("bundle");
  await page.getByRole("option", { name: /Home office bundle/ }).click();
  await search.press("Enter");
  await expect(lines(page)).toHaveCount(3);
  await expectValues(lines(page).getByRole("textbox", { name: "Qty" }), ["1", "1", "5"]);

  await page.getByRole("button", { name: "Add line" }).click();
  const last = descriptions(page).last();
  await last.click();
  await last.fill("gift");
  await page.getByRole("option", { name: /Gift box/ }).click();
  await last.press("Enter");
  await expect(lines(page)).toHaveCount(4);
  await expect(last).toHaveValue("Gift box");
});

test("the quick product shows the service's field error, then creates the product onto the line", async ({
  page,
  request,
}) => {
  await newInvoice(page);
  const search = descriptions(page).first();
  await search.click();
  await search.fill("Desk lamp");
  await page.getByText(/Create product “Desk lamp”…/).click();
  const dialog = page.getByRole("dialog", { name: "Create product" });
  await dialog.getByLabel("Sale price").fill("12.5");
  await dialog.getByRole("button", { name: "Create" }).click();
  await expect(dialog.getByText("A product with this name already exists.")).toBeVisible();
  await expect(lines(page).getByRole("textbox", { name: "Unit price" })).toHaveValue("0,00");

  await dialog.getByLabel("Name").fill("Desk lamp XL");
  await dialog.getByRole("button", { name: "Create" }).click();
  await expect(dialog).toBeHidden();
  await expect(page.getByText("Product successfully created.")).toBeVisible();
  await expect(search).toHaveValue("Desk lamp XL");
  await expect(lines(page).getByRole("textbox", { name: "Unit price" })).toHaveValue("12,5");
  const posts = (await callsTo(request, "/api/v1/products")).filter((call) => call.method === "POST");
  expect(posts).toHaveLength(2);
});

test("lines import from a spreadsheet appends its rows with their quantities", async ({ page }) => {
  await newInvoice(page);
  await page.getByRole("button", { name: "Import", exact: true }).click();
  const dialog = page.getByRole("dialog", { name: "Import document lines" });
  await dialog.getByRole("button", { name: "Step 3 — Upload and preview" }).click();
  await dialog.locator("input[type=file]").setInputFiles(linesFixture);
  await expect(dialog).toBeHidden();
  await expect(lines(page)).toHaveCount(4);
  await expectValues(lines(page).getByRole("textbox", { name: "Qty" }), ["1", "2", "1", "10"]);
});

test("typing quantity, price and discount shows the line total", async ({ page }) => {
  await newInvoice(page);
  const search = descriptions(page).first();
  await search.click();
  await search.fill("lamp");
  await page.getByRole("option", { name: /Desk lamp/ }).click();
  await search.press("Enter");
  const row = lines(page).first();
  await row.getByRole("textbox", { name: "Qty" }).fill("3");
  await row.getByRole("textbox", { name: "Line discount (%)" }).fill("10");
  // In the user's separators, as every amount the editor shows.
  await expect(row.locator(".qv-line-figure--total")).toHaveText("53,97");

  // A price in the other format is refused below the field, which keeps its width; the line
  // keeps its figures.
  const price = row.getByRole("textbox", { name: "Unit price" });
  const before = await price.boundingBox();
  await price.fill("1,250.00");
  await price.press("Tab");
  const message = row.getByRole("alert");
  await expect(message).toBeVisible();
  const [field, shown] = [await price.boundingBox(), await message.boundingBox()];
  expect(field?.width).toBe(before?.width);
  expect(shown && field && shown.y >= field.y + field.height - 1).toBe(true);
  await expect(row.locator(".qv-line-figure--total")).toHaveText("53,97");
});

test("an issued invoice takes no line shortcuts and saves nothing", async ({ page }) => {
  await page.goto("/documents/invoice/edit/1001");
  await expect(lines(page).first().getByRole("textbox", { name: "Qty" })).toBeDisabled({
    timeout: 30_000,
  });
  const before = await lines(page).count();
  const writes: string[] = [];
  page.on("request", (sent) => {
    if (!["GET", "OPTIONS"].includes(sent.method())) writes.push(`${sent.method()} ${sent.url()}`);
  });
  await page.locator("body").click();
  await page.keyboard.press("Alt+KeyC");
  await page.keyboard.press("Control+KeyS");
  await page.keyboard.press("Control+Shift+Enter");
  // The page takes its keys in order: once "?" has opened the help, the shortcuts before it
  // have been handled, and a save they started would have sent its request.
  await page.keyboard.press("?");
  await expect(page.getByRole("dialog", { name: "Keyboard shortcuts" })).toBeVisible();
  await expect(lines(page)).toHaveCount(before);
  expect(writes).toEqual([]);
});

test("the help panel opens with ? on the page and not while typing in a field", async ({ page }) => {
  await newInvoice(page);
  await descriptions(page).first().click();
  await page.keyboard.press("Escape");
  await page.locator("body").press("?");
  await expect(page.getByRole("dialog", { name: "Keyboard shortcuts" })).toBeVisible();
  await page.keyboard.press("?");
  await expect(page.getByRole("dialog", { name: "Keyboard shortcuts" })).toBeHidden();
});

test("a 200-line invoice mounts the lines near the screen; scrolled to its end, Tab adds a line there", async ({
  page,
}) => {
  await page.goto("/documents/invoice/edit/1102");
  await expect(descriptions(page).first()).toHaveValue("Item 1", { timeout: 30_000 });
  expect(await descriptions(page).count()).toBeLessThan(100);
  const total = page.getByTestId("document-total");
  const totalBefore = await total.textContent();

  await page.mouse.move(600, 500);
  await expect(async () => {
    await page.mouse.wheel(0, 4000);
    await expect(descriptions(page).last()).toHaveValue("Item 200", { timeout: 1_000 });
  }).toPass({ timeout: 30_000 });
  const last = lines(page).last();
  await expect(last.getByRole("combobox", { name: "Description / Product" })).toBeInViewport();
  await last.getByRole("button", { name: "Remove line" }).focus();
  await page.keyboard.press("Tab");
  await expect(descriptions(page).last()).toHaveValue("");
  await expect(descriptions(page).nth(-2)).toHaveValue("Item 200");

  // Up and down the arrows move between the mounted lines; back at the top the first line is there.
  const quantity = lines(page).nth(-2).getByRole("textbox", { name: "Qty" });
  await quantity.focus();
  await page.keyboard.press("ArrowUp");
  await expect(lines(page).nth(-3).getByRole("textbox", { name: "Qty" })).toBeFocused();
  await expect(async () => {
    await page.mouse.wheel(0, -4000);
    await expect(descriptions(page).first()).toHaveValue("Item 1", { timeout: 1_000 });
  }).toPass({ timeout: 30_000 });
  await expect(total).toHaveText(totalBefore ?? "");
});
