import { expect, test, type APIRequestContext, type Page } from "../support/test";
import { signInThroughService } from "../support/clientHarness";
import { tokenFor, users } from "../support/directoryUsers";
import { apiOrigin } from "../support/environment";
import { resetService } from "../support/service";
import { keepSignedIn } from "../support/signedInPage";

/** Signs in: the demo user in its Dutch VAT company, or the administrator in the US sales-tax company. */
async function signIn(page: Page, request: APIRequestContext, company: "vat" | "salesTax"): Promise<string> {
  const token =
    company === "vat" ? (await signInThroughService(request)).token : await tokenFor(request, users.admin);
  await keepSignedIn(page, token, company === "vat" ? "1" : "12");
  return token;
}

async function serviceGet(request: APIRequestContext, token: string, companyId: string, path: string) {
  const response = await request.get(`${apiOrigin}${path}`, {
    headers: { Authorization: `Bearer ${token}`, "X-Company-Id": companyId },
  });
  return (await response.json()) as { rows: Array<Record<string, unknown>> };
}

test.beforeEach(async ({ request }) => {
  await resetService(request);
});

test("a ledger account without a type shows the service's error under Type, then saves and is listed", async ({
  page,
  request,
}) => {
  await signIn(page, request, "vat");
  await page.goto("/finance/ledger-accounts");
  await expect(page.getByRole("link", { name: "0100", exact: true })).toBeVisible();
  await page.getByRole("button", { name: "+ New ledger account" }).click();
  await expect(page).toHaveURL(/\/finance\/ledger-accounts\/create$/);

  await page.getByRole("textbox", { name: /^Code\s*\*?$/ }).fill("4950");
  await page.getByLabel("Description", { exact: true }).fill("Software subscriptions");
  await page.getByRole("button", { name: "Save" }).click();
  const type = page.getByRole("combobox", { name: /^Type\s*\*?$/ });
  await expect(type).toHaveAttribute("aria-invalid", "true");
  await expect(page.getByRole("alert").filter({ hasText: "Choose the account type." })).toBeVisible();
  await expect(page.getByText("An error occurred. Please try again.")).toHaveCount(0);

  await type.selectOption({ label: "Operating expenses" });
  await page.getByRole("button", { name: "Save" }).click();
  await expect(page.getByText("Ledger account created.")).toBeVisible();
  await expect(page).toHaveURL(/\/finance\/ledger-accounts\/?$/);
  await page.getByRole("searchbox").fill("4950");
  const row = page.getByRole("row").filter({ hasText: "Software subscriptions" });
  await expect(row).toContainText("D — Debit");
  await expect(row).toContainText("P — Profit & Loss");

  await row.getByRole("link", { name: "4950" }).click();
  await expect(page.getByLabel("Description", { exact: true })).toHaveValue("Software subscriptions");
  await page.getByLabel("Balance side").selectOption("C");
  await page.getByRole("button", { name: "Save" }).click();
  await expect(page.getByText("Natural account successfully updated.")).toBeVisible();
  await page.getByRole("searchbox").fill("4950");
  await expect(page.getByRole("row").filter({ hasText: "Software subscriptions" })).toContainText(
    "C — Credit",
  );
});

test("deleting a ledger account names its code and removes it", async ({ page, request }) => {
  await signIn(page, request, "vat");
  await page.goto("/finance/ledger-accounts?search=Bank%20charges");
  const row = page.getByRole("row").filter({ hasText: "Bank charges" });
  await row.getByRole("button", { name: /actions/i }).click();
  await page.locator(".row-actions-menu").getByRole("menuitem", { name: "Delete" }).click();
  const dialog = page.getByRole("dialog", { name: "Delete ledger account" });
  await expect(dialog).toContainText("Move 4900 to the recycle bin?");
  await dialog.getByRole("button", { name: "Delete" }).click();
  await expect(page.getByText("Ledger account deleted successfully")).toBeVisible();
  await expect(page.getByText("No ledger accounts match your search.")).toBeVisible();
});

test("the old tax-code address lands on the list; a foreign country on a new code is explained", async ({
  page,
  request,
}) => {
  await signIn(page, request, "vat");
  await page.goto("/finance/vat-codes");
  await expect(page).toHaveURL(/\/finance\/tax-codes\/?$/);
  await expect(page.getByText("Tax rates and codes applied to document lines.")).toBeVisible();
  await expect(page.getByRole("row").filter({ hasText: "Input VAT 21%" })).toContainText("VAT21P");

  await page.getByRole("link", { name: "+ New tax code" }).click();
  await expect(page).toHaveURL(/\/finance\/tax-codes\/create$/);
  const country = page.getByRole("combobox", { name: "Country" });
  await expect(country).toHaveValue("NL");
  await expect(
    page.getByText("Save the code first — the rate is set on the next screen, under Rates."),
  ).toBeVisible();
  await country.selectOption("BE");
  await expect(
    page.getByText(
      "This is a Belgium tax code, but your company is in Netherlands. Use it only if your company is also registered for tax in Belgium.",
    ),
  ).toBeVisible();
});

test("with one offered country the field is hidden and the code is saved with that country", async ({
  page,
  request,
}) => {
  const token = await signIn(page, request, "salesTax");
  await page.goto("/finance/tax-codes/create");
  await expect(page.getByLabel("Transaction type")).toBeVisible();
  await expect(page.getByLabel("Country")).toHaveCount(0);
  await page.getByLabel("Sales tax code").fill("WA-S");
  await page.getByLabel("Transaction type").selectOption("S");
  await page.getByRole("button", { name: "Save" }).click();
  await expect(page.getByText("Tax code created.")).toBeVisible();
  const list = await serviceGet(request, token, "12", "/api/v1/tax-codes?search=WA-S");
  expect(list.rows).toEqual([expect.objectContaining({ taxCode: "WA-S", taxCountryCode: "US" })]);
});

test("the zero-rate warning turns into the base-rate note while typing, and the rates save", async ({
  page,
  request,
}) => {
  const token = await signIn(page, request, "salesTax");
  await page.goto("/finance/tax-codes?search=EXEMPT");
  await page.getByRole("link", { name: "EXEMPT" }).click();
  const rates = page.getByRole("region", { name: "Rates" });
  await expect(rates.getByText(/^At 0% this code charges no tax\./)).toBeVisible();
  await rates.getByLabel("Rate %").fill("4");
  await expect(rates.getByText(/^Seeded with your state’s base rate/)).toBeVisible();
  await expect(rates.getByText(/^At 0% this code charges no tax\./)).toHaveCount(0);
  await rates.getByRole("button", { name: "Save rates" }).click();
  await expect(page.getByText("Rates saved.")).toBeVisible();
  const list = await serviceGet(request, token, "12", "/api/v1/tax-codes?search=EXEMPT");
  expect(list.rows[0]).toMatchObject({ taxCountryCodePercentage: 4 });
});

test("a code of several parts shows each part; a scheduled change appears as a future rate", async ({
  page,
  request,
}) => {
  await signIn(page, request, "salesTax");
  await page.goto("/finance/tax-codes?search=NYC");
  await page.getByRole("link", { name: "NYC-S" }).click();
  const rates = page.getByRole("region", { name: "Rates" });
  await expect(rates.getByText("This tax code is charged as several parts.", { exact: false })).toBeVisible();
  await expect(rates.getByLabel("City", { exact: true })).toHaveValue("4.5");
  await rates.getByRole("button", { name: "Schedule rate change…" }).click();
  const schedule = rates.getByRole("button", { name: "Schedule", exact: true });
  await expect(schedule).toBeDisabled();
  await expect(rates.getByLabel("City %")).toHaveValue("4.5");
  await rates.getByLabel("Effective date").fill("2099-01-01");
  await rates.getByLabel("City %").fill("4.875");
  await schedule.click();
  await expect(page.getByText("Rate change scheduled.")).toBeVisible();
  await expect(rates.getByLabel("Effective date")).toHaveCount(0);
  await expect(rates.getByText(/from /)).toHaveCount(2);
});

test("legal texts save all rows; a failed save keeps them", async ({ page, request }) => {
  await signIn(page, request, "vat");
  await page.goto("/finance/tax-codes?search=VAT9");
  await page.getByRole("link", { name: "VAT9", exact: true }).click();
  const panel = page.getByRole("region", { name: "Legal texts" });
  await expect(panel.getByText("No legal texts yet.")).toBeVisible();
  await panel.getByRole("button", { name: "+ Add legal text" }).click();
  await panel.getByLabel("Legal text").fill("Reduced rate applies.");
  await panel.getByRole("button", { name: "Save legal texts" }).click();
  await expect(page.getByText("Could not save the legal texts.")).toBeVisible();
  await expect(panel.getByText("Save failed")).toBeVisible();
  await expect(panel.getByLabel("Legal text")).toHaveValue("Reduced rate applies.");

  await panel.getByLabel("Language").selectOption("en");
  await panel.getByRole("button", { name: "Save legal texts" }).click();
  await expect(page.getByText("Legal texts saved.")).toBeVisible();
  await expect(panel.getByText("Saved", { exact: true })).toBeVisible();
  await page.reload();
  await expect(page.getByRole("region", { name: "Legal texts" }).getByLabel("Legal text")).toHaveValue(
    "Reduced rate applies.",
  );
});

test("adding a state creates its codes at the base rate", async ({ page, request }) => {
  await signIn(page, request, "salesTax");
  await page.goto("/finance/tax-codes");
  await expect(page.getByRole("link", { name: "Liability report" })).toBeVisible();
  await page.getByRole("button", { name: "+ Add state" }).click();
  const dialog = page.getByRole("dialog", { name: "Add a state" });
  const confirm = dialog.getByRole("button", { name: "Add state codes" });
  await expect(confirm).toBeDisabled();
  await dialog.getByLabel("State").selectOption("Texas");
  await confirm.click();
  await expect(page.getByText("State tax codes created.")).toBeVisible();
  await expect(dialog).toHaveCount(0);
  await expect(page.getByRole("row").filter({ hasText: "Texas sales tax" })).toContainText("6.25%");
});
