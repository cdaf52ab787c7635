import { expect, test, type Page } from "../support/test";
import { signInDemo } from "./signedInDemo";

const saveButton = (page: Page) => page.getByRole("button", { name: "Save", exact: true });

const nextSave = (page: Page) =>
  page.waitForRequest(
    (request) => request.method() === "PUT" && request.url().endsWith("/api/v1/company-settings"),
  );

test("saved values carry their types, and saving from security sends every section's values", async ({
  page,
  request,
}) => {
  await signInDemo(page, request);
  await page.goto("/settings/company-finance");
  await page.getByLabel("Default profit rate").fill("2.5");
  await page.getByLabel("Default cost rate").fill("");
  await page.getByLabel("Price tolerance — percent").fill("2.5");
  let saved = nextSave(page);
  await saveButton(page).click();
  expect((await saved).postDataJSON()).toMatchObject({
    projectDefaultTariffProfit: 2.5,
    projectDefaultTariffCost: null,
    p2pPriceTolerancePercent: "2.5",
    p2pPriceToleranceAbsolute: null,
    companyLogoFile: null,
  });
  await expect(page.getByText("Settings saved.")).toBeVisible();
  await expect(page.getByText("Saved successfully.")).toBeVisible();

  await page.getByRole("link", { name: "Security Policy" }).click();
  await page.getByLabel("Session timeout (minutes)").fill("45");
  await expect(page.getByLabel("Password expiry days")).toBeHidden();
  saved = nextSave(page);
  await saveButton(page).click();
  expect((await saved).postDataJSON()).toMatchObject({
    documentNamePdf: "type_number",
    showReportsMenu: true,
    startWeekOn: "monday",
    currencyCode: "EUR",
    projectDefaultTariffProfit: 2.5,
    p2pPriceTolerancePercent: "2.5",
    documentCopySettings: expect.objectContaining({ internalText: false, documentLines: true }),
    sessionTimeoutMinutes: 45,
    passwordExpiry: false,
    passwordExpiryDays: 90,
    impersonate: false,
  });
  await expect(page.getByText("Saved successfully.")).toBeVisible();
});

test("a German company sees the VAT declaration and may still pick its base currency", async ({
  page,
  request,
}) => {
  await signInDemo(page, request, 2);
  await page.goto("/settings/company-finance");
  await expect(page.getByText("VAT declaration")).toBeVisible();
  await expect(page.getByLabel("VAT authority")).toBeVisible();
  await expect(page.getByRole("combobox", { name: "Base currency" })).toHaveValue("EUR");
  await expect(
    page.getByText("It locks permanently once the first financial entry is posted."),
  ).toBeVisible();
});

test("a Dutch company with financial entries shows its base currency locked and no VAT declaration", async ({
  page,
  request,
}) => {
  await signInDemo(page, request, 1);
  await page.goto("/settings/company-finance");
  await expect(page.getByText("It is locked because financial entries exist")).toBeVisible();
  await expect(page.getByRole("textbox", { name: "Base currency" })).toHaveValue("Euro (EUR)");
  await expect(page.getByText("VAT declaration")).toHaveCount(0);
});

test("copying settings show one switch per part with readable labels", async ({ page, request }) => {
  await signInDemo(page, request);
  await page.goto("/settings/company-document-copy");
  await expect(page.getByRole("switch", { name: "Internal text" })).not.toBeChecked();
  await expect(page.getByRole("switch", { name: "Document lines" })).toBeChecked();
});

test("a refused save shows the service's reason in a toast and under the button, and keeps what was typed", async ({
  page,
  request,
}) => {
  await signInDemo(page, request);
  await page.goto("/settings/company-security");
  // The field itself refuses a number out of its range, without a request.
  await page.getByLabel("Session timeout (minutes)").fill("999");
  await page.getByLabel("Session timeout (minutes)").press("Tab");
  await expect(page.getByText("Enter a number from 1 to 480.")).toBeVisible();
  // The service refuses one it takes the field's range for: its reason shows in a toast and
  // under the button.
  const reason = "Enter a number of minutes from 1 to 480.";
  // Only the first write is refused: a read meanwhile (the page's own, or a poll) passes on and
  // does not use the refusal up.
  let refused = false;
  await page.route("**/api/v1/**", (route) => {
    if (route.request().method() === "GET" || refused) return route.fallback();
    refused = true;
    return route.fulfill({ status: 422, json: { message: reason, errors: {} } });
  });
  await page.getByLabel("Session timeout (minutes)").fill("479");
  await saveButton(page).click();
  const underButton = page.locator(".qv-alert").filter({ hasText: reason });
  await expect(page.locator(".qv-toast").filter({ hasText: reason })).toBeVisible();
  await expect(underButton).toBeVisible();
  await expect(page.getByLabel("Session timeout (minutes)")).toHaveValue("479");

  await page.getByLabel("Session timeout (minutes)").fill("60");
  await saveButton(page).click();
  await expect(page.getByText("Saved successfully.")).toBeVisible();
  await expect(underButton).toHaveCount(0);
});
