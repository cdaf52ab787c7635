import { expect, test, type APIRequestContext, type Page } from "../support/test";
import { forceAnswer, signInThroughService } from "../support/clientHarness";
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

const kpi = (page: Page, label: string) =>
  page.locator(".kpi-strip__cell", { hasText: label }).locator(".kpi-strip__value");

test("till, web-shop and picklist reports follow the period, and the daily chart saves its file", async ({
  page,
  request,
}) => {
  await page.goto("/report/pos-sales");
  await expect(page.getByRole("button", { name: /This month/ })).toBeVisible({ timeout: 30_000 });
  await expect(page.getByRole("button", { name: "Reset" })).toBeVisible();
  await expect(page.getByRole("link", { name: "Registers" })).toHaveAttribute("href", "/pos/registers");
  const thisMonth = await kpi(page, "Receipts").innerText();

  await page.getByRole("button", { name: /This month/ }).click();
  await page.getByRole("button", { name: "Last month" }).click();
  await expect(page).toHaveURL(/filter=lastMonth/);
  await expect(kpi(page, "Receipts")).not.toHaveText(thisMonth);
  await expect(page.getByRole("cell", { name: "Front counter" }).first()).toBeVisible();
  await page.getByLabel("Register").selectOption({ label: "Back counter" });
  await expect(page).toHaveURL(/registerId=2/);
  await expect(page.getByRole("cell", { name: "Front counter" })).toHaveCount(0);
  const download = page.waitForEvent("download");
  await page.getByTitle("Download CSV").click();
  expect((await download).suggestedFilename()).toBe("net-takings-per-day.csv");

  await page.goto("/report/store-sales");
  await expect(page.getByRole("button", { name: /This month/ })).toBeVisible({ timeout: 30_000 });
  await page.getByRole("button", { name: /This month/ }).click();
  await page.getByRole("button", { name: "All time" }).click();
  await expect(page).toHaveURL(/filter=all/);
  await expect(kpi(page, "Orders")).toHaveText("33");
  await expect(page.getByRole("link", { name: "Northwind Outlet" })).toHaveAttribute(
    "href",
    "/shop/stores/1/orders",
  );

  await page.goto("/report/picklist?fromDate=2026-11-01&toDate=2026-11-30");
  await expect(page.getByText("Picklist lines (1)")).toBeVisible({ timeout: 30_000 });
  await expect(page.getByRole("row", { name: /PN-0141/ })).toHaveClass(/table-success/);
  await page.getByLabel("To").fill("31-12-2026");
  await page.getByLabel("To").press("Tab");
  await page.getByRole("button", { name: "Apply" }).click();
  await expect(page).toHaveURL(/toDate=2026-12-31/);
  await expect(page.getByText("Picklist lines (2)")).toBeVisible();
  await expect(page.getByText("Pending").first()).toBeVisible();
  await expect(page.getByText("Product totals")).toBeVisible();

  // A failed answer replaces the tables by its message; the form stays to try another period.
  await forceAnswer(request, {
    path: "/api/v1/report/picklist",
    status: 500,
    body: { error: "The picklist cannot be read right now." },
    times: 2,
  });
  await page.getByLabel("From").fill("01-12-2026");
  await page.getByLabel("From").press("Tab");
  await page.getByRole("button", { name: "Apply" }).click();
  await expect(page.getByRole("alert")).toContainText("The picklist cannot be read right now.");
  await expect(page.getByLabel("To")).toHaveValue("31-12-2026");
});
