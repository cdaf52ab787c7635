import { expect, test, type APIRequestContext, type Locator, type Page } from "../support/test";
import type { Tokens } from "../support/clientHarness";
import { apiOrigin } from "../support/environment";
import { serviceRequests } from "../support/service";
import { signedInDocumentPage } from "./signedInDocuments";

let tokens: Tokens;

test.beforeEach(async ({ page, request }) => {
  tokens = await signedInDocumentPage(page, request);
});

const lines = (page: Page) => page.locator("#document-form-lines-section tbody > tr");
const descriptions = (page: Page) =>
  page.locator("#document-form-lines-section tbody").getByRole("combobox", { name: "Description / Product" });

async function expectValues(fields: Locator, values: string[]): Promise<void> {
  await expect(fields).toHaveCount(values.length);
  for (const [index, value] of values.entries()) await expect(fields.nth(index)).toHaveValue(value);
}

async function openNew(page: Page, type: string): Promise<void> {
  await page.goto(`/documents/${type}/create`);
  // The first visit builds the page's chunks; a loaded machine takes its time.
  await expect(lines(page)).toHaveCount(1, { timeout: 30_000 });
}

/** Saves the draft with Ctrl+S and answers the document as the service stored it. */
async function saveAndRead(page: Page, request: APIRequestContext): Promise<Record<string, unknown>> {
  await page.keyboard.press("Control+s");
  await expect(page.getByText("Draft saved")).toBeVisible();
  const put = (await serviceRequests(request)).find(
    (entry) => entry.method === "PUT" && /^\/api\/v1\/documents\/\d+$/.test(entry.path),
  );
  expect(put).toBeDefined();
  const answer = await request.get(`${apiOrigin}${put?.path ?? ""}`, {
    headers: { Authorization: `Bearer ${tokens.token}` },
  });
  return (await answer.json()) as Record<string, unknown>;
}

for (const { type, name, side, chairPrice, notebookPrice } of [
  { type: "invoice", name: "an invoice", side: "sale", chairPrice: "149,00", notebookPrice: "2,40" },
  { type: "purchase", name: "a purchase", side: "purchase", chairPrice: "95,00", notebookPrice: "0,90" },
]) {
  test(`bulk add on ${name} adds the ticked products below the lines with their quantities and ${side} prices`, async ({
    page,
  }) => {
    await openNew(page, type);
    await page.getByRole("button", { name: "Bulk add" }).click();
    const dialog = page.getByRole("dialog", { name: "Bulk add products" });
    await expect(dialog.getByRole("button", { name: "Add", exact: true })).toBeDisabled();
    await dialog.getByRole("checkbox", { name: "Office chair" }).check();
    await dialog.getByRole("checkbox", { name: "Notebook A5" }).check();
    await dialog.getByRole("textbox", { name: "Qty Notebook A5" }).fill("4");
    await expect(dialog.getByText("2 products selected")).toBeVisible();
    await dialog.getByRole("button", { name: "Add 2 lines" }).click();
    await expect(dialog).toBeHidden();

    await expectValues(descriptions(page), ["", "Ergonomic office chair", "Notebook A5"]);
    await expectValues(lines(page).getByRole("textbox", { name: "Qty" }), ["1", "1", "4"]);
    await expectValues(lines(page).getByRole("textbox", { name: "Unit price" }), [
      "0,00",
      chairPrice,
      notebookPrice,
    ]);
  });
}

test("bulk add searches the products and adds nothing when cancelled", async ({ page }) => {
  await openNew(page, "invoice");
  await page.getByRole("button", { name: "Bulk add" }).click();
  const dialog = page.getByRole("dialog", { name: "Bulk add products" });
  await dialog.getByRole("textbox", { name: "Search products…" }).fill("lamp");
  await expect(dialog.getByRole("checkbox")).toHaveCount(1);
  await dialog.getByRole("checkbox", { name: "Desk lamp" }).check();
  await dialog.getByRole("textbox", { name: "Search products…" }).fill("no such thing");
  await expect(dialog.getByText("No products found.")).toBeVisible();
  await dialog.getByRole("button", { name: "Cancel" }).click();
  await expect(dialog).toBeHidden();
  await expect(lines(page)).toHaveCount(1);
});

test("the line details box edits the line's long description and ledger account, which are saved", async ({
  page,
  request,
}) => {
  // Opens a page, edits in a box and saves: more steps than most on a loaded machine.
  test.slow();
  await openNew(page, "invoice");
  const row = lines(page).first();
  const toggle = row.getByRole("button", { name: "Description and ledger account" });
  await expect(toggle).toHaveAttribute("aria-expanded", "false");
  await toggle.click();
  const box = page.getByRole("dialog", { name: "Line details" });
  await expect(box.getByText("The account this line posts to by default")).toBeVisible();
  await box.getByRole("textbox", { name: "Description…" }).fill("Assembly on site");
  await box.getByLabel("Ledger account").selectOption({ label: "8100 Revenue services" });
  await expect(box.getByText("Set for this line only.")).toBeVisible();
  await box.getByRole("button", { name: "Close" }).click();
  await expect(box).toBeHidden();
  await expect(descriptions(page).first()).toHaveValue("Assembly on site");
  // Closed, the toggle marks a line that has details.
  await expect(toggle.locator(".qv-line-details-toggle__dot")).toBeVisible();

  // Reopened, the box shows what was set; a click beside it closes it.
  await toggle.click();
  await expect(box.getByRole("textbox", { name: "Description…" })).toHaveValue("Assembly on site");
  await expect(box.getByLabel("Ledger account")).toHaveValue("8100");
  await page.mouse.click(5, 5);
  await expect(box).toBeHidden();

  const stored = await saveAndRead(page, request);
  expect(stored.lines).toEqual([
    expect.objectContaining({ description: "Assembly on site", ledgerAccountId: "8100" }),
  ]);
});

test("the HSN column shows under GST and keeps the code picked from the directory", async ({
  page,
  request,
}) => {
  await page.route(`${apiOrigin}/api/v1/me`, async (route) => {
    const response = await route.fetch();
    route.fulfill({ response, json: { ...(await response.json()), taxRegime: "gst_in", taxTerm: "GST" } });
  });
  await openNew(page, "invoice");
  await page.getByRole("button", { name: /^Columns/ }).click();
  const choice = page.getByRole("checkbox", { name: "HSN / SAC" });
  if (!(await choice.isChecked())) await choice.check();
  const hsn = lines(page).first().getByRole("combobox", { name: "HSN / SAC" });
  await hsn.click();
  await hsn.pressSequentially("8471", { delay: 30 });
  await page.getByRole("option", { name: /8471/ }).first().click();
  await expect(lines(page).first()).toContainText("8471");

  const stored = await saveAndRead(page, request);
  expect(stored.lines).toEqual([expect.objectContaining({ hsnCode: "8471" })]);
});

test("outside GST the HSN column is not offered until a line carries a code", async ({ page }) => {
  await openNew(page, "invoice");
  await page.getByRole("button", { name: /^Columns/ }).click();
  await expect(page.getByRole("checkbox", { name: "HSN / SAC" })).toHaveCount(0);
  await expect(lines(page).first().getByRole("combobox", { name: "HSN / SAC" })).toHaveCount(0);

  // The consulting hour carries an HSN code, so its column may be shown.
  const search = descriptions(page).first();
  await search.click();
  await search.fill("Consulting");
  await page.getByRole("option", { name: /Consulting hour/ }).click();
  await search.press("Enter");
  await expect(page.getByRole("checkbox", { name: "HSN / SAC" })).toHaveCount(1);
});

test("Tab on the last line's remove button adds a line; on another line, or with Shift, it moves on", async ({
  page,
}) => {
  await openNew(page, "invoice");
  const remove = (index: number) => lines(page).nth(index).getByRole("button", { name: "Remove line" });
  await remove(0).focus();
  await page.keyboard.press("Tab");
  await expect(lines(page)).toHaveCount(2);

  await remove(0).focus();
  await page.keyboard.press("Tab");
  await remove(1).focus();
  await page.keyboard.press("Shift+Tab");
  await expect(lines(page)).toHaveCount(2);

  await remove(1).focus();
  await page.keyboard.press("Tab");
  await expect(lines(page)).toHaveCount(3);
});
