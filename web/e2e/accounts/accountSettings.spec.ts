import { expect, test, type Page } from "../support/test";
import { apiOrigin } from "../support/environment";
import { signedInDocumentPage } from "../documents/signedInDocuments";

test.beforeEach(async ({ page, request }) => {
  await signedInDocumentPage(page, request);
});

async function openSettings(page: Page, accountId: number) {
  await page.goto(`/account/view/${accountId}`);
  await page.getByRole("button", { name: "More actions" }).click({ timeout: 30_000 });
  await page
    .getByRole("menu", { name: "More actions" })
    .getByRole("menuitem", { name: "Account settings" })
    .click();
  return page.getByRole("dialog", { name: "Account settings" });
}

test("an account of both sides switches sides, and — sends the invoice's payment term as null", async ({
  page,
}) => {
  const dialog = await openSettings(page, 9);
  await expect(dialog.getByText("Customer defaults")).toBeVisible();
  await expect(dialog.getByText("Project rates", { exact: true })).toBeVisible();
  const paymentTerm = dialog.getByRole("region", { name: "Payment term" });
  await paymentTerm.getByLabel("Invoices").selectOption({ label: "30 days net" });
  await paymentTerm.getByLabel("Quotes").selectOption({ label: "14 days net" });
  await dialog.getByRole("button", { name: "Save document defaults" }).click();
  await expect(paymentTerm.getByLabel("Invoices")).toHaveValue("52");
  await paymentTerm.getByLabel("Invoices").selectOption("");
  const put = page.waitForRequest(
    (sent) => sent.method() === "PUT" && sent.url().endsWith("/customer-settings-matrix"),
  );
  await dialog.getByRole("button", { name: "Save document defaults" }).click();
  const body = (await put).postDataJSON() as { paymentTerm: Record<string, unknown> };
  expect(body.paymentTerm).toEqual({ invoice: null, orderConfirmation: null, quote: "51" });
  // A save that takes longer than a moment covers the window until it ends, and a press meanwhile
  // meets the cover: the side is switched once the save is done.
  await expect(dialog.getByRole("button", { name: "Save document defaults" })).toBeEnabled();
  await expect(page.locator(".app-loading-overlay")).toHaveCount(0);

  await dialog.getByRole("button", { name: "Supplier", exact: true }).click();
  await expect(dialog.getByText("Supplier defaults")).toBeVisible();
  await expect(dialog.getByText("Supplier settings", { exact: true })).toBeVisible();
  await expect(dialog.getByText("Project rates", { exact: true })).toHaveCount(0);
  // Outside US sales tax there is no W-9 card.
  await expect(dialog.getByText("W-9 and 1099")).toHaveCount(0);
});

test("under US sales tax the W-9 card keeps, replaces and removes the TIN", async ({ page }) => {
  await page.route(`${apiOrigin}/api/v1/me`, async (route) => {
    const response = await route.fetch();
    route.fulfill({
      response,
      json: { ...(await response.json()), taxRegime: "sales_us", taxTerm: "Sales tax" },
    });
  });
  const dialog = await openSettings(page, 4);
  const card = dialog.locator(".card").filter({ hasText: "W-9 and 1099" });
  await expect(card.getByText("TIN on file:")).toContainText("••-•••5678", { timeout: 30_000 });
  const tin = card.getByLabel("Taxpayer identification number");
  await expect(tin).toHaveValue("");

  const saves: Array<Record<string, unknown>> = [];
  page.on("request", (sent) => {
    if (sent.method() === "PUT" && sent.url().endsWith("/tax-profile")) saves.push(sent.postDataJSON());
  });
  await card.getByRole("button", { name: "Save" }).click();
  await expect(page.getByText("W-9 details saved.")).toBeVisible();
  await expect.poll(() => saves.length).toBe(1);
  expect(saves[0]).toMatchObject({ tin: null, reports1099: true, form1099Box: "nec_1" });

  await tin.fill("987654321");
  await card.getByRole("button", { name: "Save" }).click();
  await expect(card.getByText("TIN on file:")).toContainText("••-•••4321");

  await card.getByRole("button", { name: "Remove the stored number" }).click();
  await page
    .getByRole("dialog")
    .filter({ hasText: "Remove the stored TIN?" })
    .getByRole("button", { name: "Remove", exact: true })
    .click();
  await expect.poll(() => saves.at(-1)?.tin).toBe("");
  await expect(card.getByRole("button", { name: "Remove the stored number" })).toHaveCount(0);
});
