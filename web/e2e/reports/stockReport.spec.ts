import { expect, test, type APIRequestContext, type Page } from "../support/test";
import { signInThroughService } from "../support/clientHarness";
import { resetService, serviceRequests } from "../support/service";
import { keepSignedIn } from "../support/signedInPage";

async function signIn(page: Page, request: APIRequestContext): Promise<void> {
  const { token } = await signInThroughService(request);
  await keepSignedIn(page, token);
}

test.beforeEach(async ({ page, request }) => {
  await resetService(request);
  await signIn(page, request);
});

const stockCalls = async (request: APIRequestContext) =>
  (await serviceRequests(request))
    .filter((entry) => entry.path.startsWith("/api/v1/report/stock"))
    .map((entry) => `${entry.path}?${entry.query}`);

test("each tab keeps its own page and sort, asks only for its own list, and a warehouse goes back to page 1", async ({
  page,
  request,
}) => {
  await page.goto("/report/stock?fromDate=2026-01-01&toDate=2026-11-30");
  const rows = page.locator("#stock-panel tbody tr");
  await expect(page.getByTestId("stock-period")).toContainText("→");
  await expect(rows.first()).toBeVisible();
  // Only the balance list and its options were asked for, and the reorder badge waits for its list.
  expect((await stockCalls(request)).every((call) => call.startsWith("/api/v1/report/stock-balance"))).toBe(
    true,
  );
  await expect(page.locator("#stock-tab-reorder .badge")).toHaveCount(0);

  await page.getByRole("button", { name: "Next page" }).click();
  await page.getByRole("button", { name: "Next page" }).click();
  await expect(page.getByRole("button", { name: "3", exact: true })).toHaveAttribute("aria-current", "page");

  await page.getByRole("tab", { name: /To reorder/ }).click();
  await expect(page).toHaveURL(/tab=reorder/);
  await expect(page.locator("#stock-tab-reorder .badge")).toHaveText(/^\d+$/);
  await page.getByRole("button", { name: "Stock qty" }).click();
  await expect(page.getByText("As it stands now")).toBeVisible();

  await page.getByRole("tab", { name: /Balance/ }).click();
  await expect(page.getByRole("button", { name: "3", exact: true })).toHaveAttribute("aria-current", "page");
  await page.getByRole("tab", { name: /To reorder/ }).click();
  await expect(page.locator("#stock-panel th[aria-sort='descending']")).toContainText("Stock qty");
  await page.getByRole("tab", { name: /Balance/ }).click();

  await page.getByLabel("Warehouse").selectOption({ label: "WEST · West depot" });
  await expect(page).toHaveURL(/warehouseId=2/);
  await expect(rows).toHaveCount(1);
  await expect(rows.first()).toContainText("WEST");
  const last = (await stockCalls(request)).filter((call) => call.includes("warehouseId=2")).at(-1);
  expect(last).toContain("page=1&");
  // The period has closed: reservations are blank and say why.
  await expect(page.getByTestId("stock-period")).toContainText(
    "Reserved is blank because this period has closed",
  );
  await expect(rows.first().locator("td").nth(7)).toHaveText("—");
});

test("movements show signed quantities, and a failed list says why above the tabs", async ({ page }) => {
  await page.goto("/report/stock?tab=movements");
  await expect(page.getByText("Every movement the Balance tab adds up — newest first.")).toBeVisible();
  await page.getByRole("searchbox").fill("P-1009");
  const rows = page.locator("#stock-panel tbody tr");
  await expect(rows).toHaveCount(3);
  await expect(rows.nth(0).locator(".text-success")).toHaveText("+5");
  await expect(rows.nth(1).locator(".text-danger")).toHaveText("-5");
  await expect(rows.nth(0)).toContainText("Stock transfer");

  await page.route("**/api/v1/report/stock?*", (route) =>
    route.fulfill({
      status: 500,
      contentType: "application/json",
      body: JSON.stringify({ message: "The stock list is down." }),
    }),
  );
  await page.getByRole("tab", { name: /To reorder/ }).click();
  await expect(page.getByRole("alert").filter({ hasText: "The stock list is down." })).toBeVisible();
});
