import { expect, test } from "../support/test";
import { signedInDocumentPage } from "./signedInDocuments";

test.beforeEach(async ({ page, request }) => {
  await signedInDocumentPage(page, request);
});

test("a supplier invoice from an order: drafts cannot be chosen, a backorder can, the new purchase opens", async ({
  page,
}) => {
  test.slow(); // the editor loads twice
  const matchCalls: string[] = [];
  page.on("request", (sent) => {
    if (/\/purchase-invoices\/.*\/(order-link|match)/.test(sent.url())) matchCalls.push(sent.url());
  });
  await page.goto("/documents/purchase/create");
  await page.getByRole("button", { name: "Three-way match", exact: true }).click({ timeout: 30_000 });
  await expect(
    page.getByText("Save this invoice (as a draft is enough) to run the match.", { exact: false }),
  ).toBeVisible();
  await expect(page.getByRole("button", { name: "How three-way matching works" })).toBeVisible();
  expect(matchCalls).toEqual([]);

  await page.getByRole("button", { name: "Import from file" }).first().click();
  await page.getByRole("menuitem", { name: "From a purchase order" }).click();
  const dialog = page.getByRole("dialog", { name: "Create the supplier invoice from a purchase order" });
  await expect(dialog.getByRole("radio", { name: "PO-3002" })).toBeEnabled();
  await expect(dialog.getByRole("radio", { name: "3903" })).toBeDisabled();
  await dialog.getByRole("radio", { name: "PO-3002" }).check();
  await dialog.getByRole("button", { name: "Create invoice" }).click();
  await expect(page).toHaveURL(/\/documents\/purchase\/edit\/\d+/);
  await page.getByRole("button", { name: "Three-way match", exact: true }).click({ timeout: 30_000 });
  await expect(page.getByRole("link", { name: "PO-3002" })).toBeVisible();
});

test("linking a supplier invoice to an order, then running the check again", async ({ page }) => {
  await page.goto("/documents/purchase/edit/2093");
  await page.getByRole("button", { name: "Three-way match", exact: true }).click({ timeout: 30_000 });
  await expect(page.getByText("1 of 2 line(s) need attention")).toBeVisible();

  await page.getByRole("button", { name: "Link to purchase order" }).click();
  await page.getByRole("radio", { name: "PO-3001" }).check();
  await page.getByRole("button", { name: "Review the pairing" }).click();
  const pairing = page.getByRole("dialog", { name: "Review the pairing with PO-3001" });
  await expect(pairing.getByText("Already bills another purchase order — left as it is.")).toBeVisible();
  await expect(
    pairing.getByText("Suggested — the order has this product on more than one line; check which"),
  ).toBeVisible();
  await expect(pairing.getByRole("button", { name: "Link 2 line(s)" })).toBeEnabled();
  await pairing
    .getByRole("combobox", { name: "Bills order line Freight" })
    .selectOption({ label: "Desk lamp — 10 × 8.5" });
  await expect(pairing.getByRole("button", { name: "Link 3 line(s)" })).toBeDisabled();
  await pairing
    .getByRole("combobox", { name: "Bills order line Freight" })
    .selectOption({ label: "Not on this order" });
  await pairing.getByRole("button", { name: "Link 2 line(s)" }).click();
  await expect(pairing).toHaveCount(0);

  await page.getByRole("button", { name: "Run the check again" }).click();
  await expect(page.getByText("2 of 3 line(s) need attention")).toBeVisible();
  await expect(page.getByText("Invoiced at 99.00, ordered at 95.00.")).toBeVisible();
});

test("a supplier invoice from a goods receipt: only receipts against an order are offered, the new purchase opens", async ({
  page,
}) => {
  test.slow(); // the editor loads twice
  await page.goto("/documents/purchase/create");
  await page.getByRole("button", { name: "Import from file" }).first().click({ timeout: 30_000 });
  await page.getByRole("menuitem", { name: "From a goods receipt" }).click();
  const dialog = page.getByRole("dialog", { name: "Create the supplier invoice from a goods receipt" });
  const receipts = dialog.getByRole("radio");
  await expect(receipts.first()).toBeVisible();
  for (const name of await receipts.evaluateAll((inputs) =>
    inputs.map((input) => input.getAttribute("aria-label")),
  ))
    expect(name).toMatch(/^PO-/);
  await receipts.first().check();
  await dialog.getByRole("button", { name: "Create invoice" }).click();
  await expect(page).toHaveURL(/\/documents\/purchase\/edit\/\d+/);
});
