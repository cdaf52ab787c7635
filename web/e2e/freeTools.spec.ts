import { expect, test, type Page } from "./support/test";
import { resetService } from "./support/service";
import { demoAccountToken, storeSession } from "./support/directoryUsers";

test.beforeEach(async ({ request }) => {
  await resetService(request);
});

const values = (page: Page) => page.getByTestId("result-value");

/** Every value kept by the page in storage or cookies, to show nothing typed is kept. */
async function storedText(page: Page): Promise<string> {
  const kept = await page.evaluate(async () => {
    const parts = [document.cookie];
    for (const store of [localStorage, sessionStorage]) {
      for (let i = 0; i < store.length; i += 1) parts.push(store.getItem(store.key(i) ?? "") ?? "");
    }
    return parts.join("\n");
  });
  return kept;
}

test("a visitor opens the GST calculator without a redirect, with the rate from the address", async ({
  page,
}) => {
  await page.goto("/gst-calculator?rate=5");
  await expect(page).toHaveURL(/\/gst-calculator\?rate=5$/);
  await expect(page.locator("header").getByRole("link", { name: "Sign in" })).toHaveAttribute(
    "href",
    "/auth/login",
  );
  await expect(page.locator("header").getByRole("link", { name: "Create a free account" })).toBeVisible();
  await expect(page.getByLabel("GST rate")).toHaveValue("5");
  await expect(values(page)).toHaveText(["₹10,000.00", "₹500.00", "₹10,500.00"]);

  await page.goto("/gst-calculator?rate=abc");
  await expect(page.getByLabel("GST rate")).toHaveValue("18");
  await page.getByLabel("Amount (₹)").fill("98765.43");
  expect(await storedText(page)).not.toContain("98765");
});

test("a signed-in user sees the dashboard link on a calculator", async ({ page, request }) => {
  await storeSession(page, await demoAccountToken(request));
  await page.goto("/break-even-calculator");
  await expect(page).toHaveURL(/\/break-even-calculator$/);
  await expect(page.getByRole("link", { name: "Your dashboard" })).toBeVisible();
  await expect(page.getByRole("link", { name: "Make it in the app" })).toBeVisible();
  await expect(values(page)).toHaveText(["200", "$8,000.00", "$25.00", "62.5%"]);
  await page.getByLabel("Profit you want on top (optional)").fill("1,000");
  await expect(page.getByText("Sales to make that profit")).toBeVisible();
  await expect(values(page).first()).toHaveText("240");
});

test("the loan page asks the service and shows the first year, then all 240 months", async ({ page }) => {
  await page.goto("/loan-calculator");
  await expect(values(page).first()).toHaveText("$1,863.93");
  const schedule = page.locator("table tbody tr");
  await expect(schedule).toHaveCount(12);
  await page.getByRole("button", { name: "Show all 240 months" }).click();
  await expect(schedule).toHaveCount(240);
  await page.getByLabel("Amount borrowed").fill("123,456");
  await expect(values(page).first()).not.toHaveText("$1,863.93");
  expect(await storedText(page)).not.toContain("123");
});

test("the converter asks once after typing 1,000 and swaps", async ({ page }) => {
  const asked: string[] = [];
  page.on("request", (request) => {
    if (request.url().includes("/api/v1/free/currency-rate")) asked.push(request.url());
  });
  await page.goto("/currency-converter");
  await expect(page.getByTestId("fx-answer")).toContainText("108.42 USD");
  await page.getByLabel("Amount").fill("");
  await page.getByLabel("Amount").pressSequentially("1,000", { delay: 40 });
  await expect(page.getByTestId("fx-answer")).toContainText("1,084.20 USD");
  expect(asked.filter((url) => new URL(url).searchParams.get("amount") === "1,000")).toHaveLength(1);
  await page.getByRole("button", { name: "Swap" }).click();
  await expect(page.getByTestId("fx-answer")).toContainText("1 USD =");
});
