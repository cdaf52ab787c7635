import { expect, test, type APIRequestContext, type Page } from "../support/test";
import { createAccount } from "../support/accounts";
import { signInThroughService } from "../support/clientHarness";
import { apiOrigin } from "../support/environment";
import { resetService, serviceRequests } from "../support/service";

async function signIn(page: Page, request: APIRequestContext): Promise<void> {
  const { token } = await signInThroughService(request);
  await page.addInitScript((token) => {
    window.localStorage.setItem("qv_jwt", token);
    window.localStorage.setItem("qv_remember", "1");
    window.localStorage.setItem("qv_company", "1");
    window.localStorage.setItem("qv_analytics_consent", "denied");
  }, token);
}

test.beforeEach(async ({ page, request }) => {
  await resetService(request);
  await signIn(page, request);
});

const sectionKeys = (page: Page) =>
  page
    .locator("[data-section]")
    .evaluateAll((cells) => cells.map((cell) => cell.getAttribute("data-section")));

test("hidden and moved sections come back from the service after local storage is cleared", async ({
  page,
}) => {
  await page.goto("/dashboard");
  await expect(page.locator("[data-section]").first()).toBeVisible({ timeout: 30_000 });
  expect((await sectionKeys(page)).slice(0, 3)).toEqual(["performance", "cash", "invoices"]);

  await page.getByRole("button", { name: "Move up: Invoices" }).click();
  await page.getByRole("button", { name: "Move up: Invoices" }).click();
  await page.getByRole("button", { name: "Hide section: Cash" }).click();
  await expect(page.getByRole("button", { name: "+ Cash" })).toBeVisible();
  expect((await sectionKeys(page)).slice(0, 2)).toEqual(["invoices", "performance"]);
  await expect(page.getByText("Saving layout…")).toBeHidden({ timeout: 5_000 });

  await page.evaluate(() => window.localStorage.removeItem("dashboard_layout_home"));
  await page.reload();
  await expect(page.getByRole("button", { name: "+ Cash" })).toBeVisible({ timeout: 30_000 });
  expect((await sectionKeys(page)).slice(0, 2)).toEqual(["invoices", "performance"]);

  await page.getByRole("button", { name: "+ Cash" }).click();
  await expect(page.locator('[data-section="cash"]')).toBeVisible();
});

test("a dismissed checklist stays away after a reload", async ({ page }) => {
  await page.goto("/dashboard");
  const checklist = page.getByRole("region", { name: "Getting started" });
  await expect(checklist).toContainText("4 of 5 steps done", { timeout: 30_000 });
  await expect(checklist.getByRole("link", { name: "Invite" })).toBeVisible();
  await checklist.getByRole("button", { name: "Dismiss" }).click();
  await expect(checklist).toBeHidden();
  await page.reload();
  await expect(page.locator("[data-section]").first()).toBeVisible({ timeout: 30_000 });
  await expect(page.getByRole("region", { name: "Getting started" })).toHaveCount(0);
});

test("the analysis customer filter writes the address and Reset clears it", async ({ page }) => {
  await page.goto("/dashboard");
  const analysis = page.locator('[data-section="analysis"]');
  await expect(analysis.getByText("Revenue by month")).toBeVisible({ timeout: 30_000 });
  await analysis.getByLabel("Customer").selectOption({ label: "Acme Retail GmbH" });
  await expect(page).toHaveURL(/customerId=\d+/);
  await expect(analysis.getByText("Top 5 customers by revenue")).toBeVisible();
  await analysis.getByRole("button", { name: "Reset" }).click();
  await expect(page).toHaveURL(/\/dashboard\/?$/);
  await expect(analysis.getByLabel("Customer")).toHaveValue("");
});

// What the dashboard asks for first; it starts beside the session checks at a start on the page.
const dashboardData = [
  "/api/v1/dashboard",
  "/api/v1/dashboard/home/layout",
  "/api/v1/setup-status",
  "/api/v1/report/dashboard",
  "/api/v1/dashboard/report/layout",
];
const dataCalls = async (request: APIRequestContext) =>
  (await serviceRequests(request))
    .filter((entry) => entry.method === "GET" && dashboardData.includes(entry.path))
    .map((entry) => entry.path)
    .sort();

test("the dashboard's data is asked for once, and only for a signed-in user with a company", async ({
  browser,
  page,
  request,
}) => {
  await createAccount(request, { email: "nocompany@example.test", password: "secret1", confirmed: true });
  const signedIn = await request.post(`${apiOrigin}/api/security/authentication_token`, {
    headers: { "X-Client-Mode": "native" },
    data: { email: "nocompany@example.test", password: "secret1", remember: true },
  });
  const { token: noCompanyToken } = (await signedIn.json()) as { token: string };
  const visits: Array<[string, RegExp]> = [
    [noCompanyToken, /\/onboarding\/company/],
    ["a-token-the-service-refuses", /\/auth\/login/],
  ];
  for (const [token, landing] of visits) {
    const context = await browser.newContext();
    const visitor = await context.newPage();
    // Stored once, not on every load: a refused session ends with a load of its own. Stored from
    // a file of the same origin rather than a page of the client, which could act on the token
    // meanwhile and start a load that cuts the next navigation short.
    await visitor.goto("/favicon.svg");
    await visitor.evaluate((token) => {
      window.localStorage.setItem("qv_jwt", token);
      window.localStorage.setItem("qv_company", "1");
      window.localStorage.setItem("qv_analytics_consent", "denied");
    }, token);
    // A refused session sends the browser to sign-in with a load of its own, which may come
    // before this one's load event: only the start of the navigation is awaited.
    await visitor.goto("/dashboard", { waitUntil: "commit" });
    await expect(visitor).toHaveURL(landing, { timeout: 30_000 });
    await visitor.waitForLoadState("networkidle");
    await context.close();
  }
  expect(await dataCalls(request)).toEqual([]);

  await page.goto("/dashboard");
  await expect(page.locator('[data-section="analysis"]').getByText("Revenue by month")).toBeVisible({
    timeout: 30_000,
  });
  await expect(page.getByRole("region", { name: "Getting started" })).toBeVisible();
  await page.waitForLoadState("networkidle");
  expect(await dataCalls(request)).toEqual([...dashboardData].sort());
});
