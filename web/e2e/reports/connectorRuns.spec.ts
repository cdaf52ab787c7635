import { expect, test, type APIRequestContext, type Page } from "../support/test";
import { signInThroughService } from "../support/clientHarness";
import { resetService } from "../support/service";
import { keepSignedIn } from "../support/signedInPage";

async function signIn(page: Page, request: APIRequestContext): Promise<void> {
  const { token } = await signInThroughService(request);
  await keepSignedIn(page, token);
}

test.beforeEach(async ({ page, request }) => {
  await resetService(request);
  await signIn(page, request);
});

test("the connector run log filters by type and dates, and opens a run's lines", async ({ page }) => {
  await page.goto("/report/integration-connectors");
  await expect(page.getByRole("heading", { name: "Integration connector logs" })).toBeVisible();
  const rows = page.locator("tbody tr");
  await expect(rows).toHaveCount(3);
  await expect(rows.filter({ hasText: "QuickBooks" })).toContainText(
    "Three customers have no e-mail address.",
  );

  await page.getByLabel("Integration").selectOption({ label: "woo commerce" });
  await expect(page).toHaveURL(/type=woo_commerce/);
  await expect(rows).toHaveCount(1);
  // Nothing inserted, updated or failed shows as a dash; WooCommerce inserted 40.
  await expect(rows.first().locator("td.text-success")).toHaveText("40");
  await expect(rows.first().locator("td.text-danger")).toHaveText("—");

  await page.getByLabel("From").fill("01-12-2026");
  await page.getByLabel("To").fill("13-12-2026");
  await page.getByLabel("To").press("Tab");
  await page.getByRole("button", { name: "Filter" }).click();
  await expect(page).toHaveURL(/dateFrom=2026-12-01/);
  await expect(page).toHaveURL(/type=woo_commerce/);
  await expect(page.getByText("No log entries found for the selected filters.")).toBeVisible();

  await page.goto("/report/integration-connectors?type=quickbooks");
  await page.getByRole("link", { name: "Lines" }).click();
  await expect(page).toHaveURL(/\/report\/integration-connector-lines\/quickbooks\/2$/);
});

test("a purchase is made once from a received e-invoice, and sent ones filter by action", async ({
  page,
}) => {
  await page.goto("/report/peppol-inbound");
  await expect(page.getByRole("heading", { name: "PEPPOL inbound report" })).toBeVisible();
  await expect(page.getByText("-2.3% vs prev 30d")).toBeVisible();
  const whole = page.getByRole("row", { name: /tx-7002/ });
  await whole.getByRole("button", { name: "Create purchase" }).click();
  await expect(page.getByText("Purchase created from the received e-invoice.")).toBeVisible();
  await expect(whole.getByRole("link", { name: "View purchase" })).toBeVisible();
  await expect(page.getByRole("row", { name: /tx-7003/ })).toHaveClass(/table-danger/);

  await page.getByRole("link", { name: "Outbound →" }).click();
  await expect(page.getByRole("heading", { name: "PEPPOL outbound report" })).toBeVisible();
  await expect(page.getByText("1.6 min")).toBeVisible();
  await page.getByLabel("Filter by action:").selectOption("send");
  await expect(page).toHaveURL(/action=send/);
  const rows = page.locator("tbody tr");
  await expect(rows.first()).toContainText("send");
  await expect(rows.locator("td:nth-child(2)").filter({ hasText: /^receive$/ })).toHaveCount(0);
});
