import { expect, test, type Page } from "./support/test";
import { createAccount, signInWithForm } from "./support/accounts";
import { callsTo, forceAnswer, loadHarness } from "./support/clientHarness";
import { apiOrigin, webOrigin } from "./support/environment";
import { resetService, serviceRequests } from "./support/service";

const password = process.env.LOCAL_SERVICE_DEMO_PASSWORD ?? "demo-password";

test.beforeEach(async ({ request }) => {
  await resetService(request);
});

async function signIn(page: Page, email: string, secret: string): Promise<void> {
  await page.goto("/auth/login");
  await signInWithForm(page, email, secret);
  await page.waitForURL(/\/dashboard(\?|$)/);
}

const readUnits = (page: Page) => page.evaluate(() => window.kestraneHarness.request("/api/v1/units"));

test("the top bar's switcher opens another company: a fresh load with its id, the old company's cache cleared", async ({
  page,
  request,
}) => {
  const account = await createAccount(request, {
    email: "cas@example.test",
    password: "secret1",
    companies: ["Alder Works", "Birch Trading"],
  });
  const [alder, birch] = account.companyIds;
  await page.goto("/auth/login");
  await page.evaluate((id) => localStorage.setItem("qv_company", String(id)), alder);
  await signInWithForm(page, "cas@example.test", "secret1");
  await page.waitForURL("**/dashboard");

  await loadHarness(page);
  await readUnits(page);
  expect(await readUnits(page)).toMatchObject({ localCache: "hit" });

  const trigger = page.locator(".app-company-trigger");
  await expect(trigger).toContainText("Alder Works");
  await trigger.click();
  const panel = page.locator(".app-company-panel");
  await expect(panel.locator(".app-company-heading")).toHaveText("Switch company");
  await expect(panel.locator(".app-company-option.active")).toContainText("Alder Works");
  await panel.getByRole("menuitem", { name: /Birch Trading/ }).click();

  await expect(page.locator(".app-company-trigger")).toContainText("Birch Trading");
  await expect(page).toHaveURL(/\/dashboard$/);
  expect(await page.evaluate(() => localStorage.getItem("qv_company"))).toBe(String(birch));
  await expect
    .poll(async () =>
      (await serviceRequests(request))
        .filter((entry) => entry.path === "/api/v1/me")
        .map((entry) => entry.headers["x-company-id"])
        .at(-1),
    )
    .toBe(String(birch));

  // Back in the first company, its reference data comes from the service again.
  await loadHarness(page);
  await page.evaluate((id) => localStorage.setItem("qv_company", String(id)), alder);
  expect(await readUnits(page)).toMatchObject({ status: 200, localCache: null });
});

test("a user with one company sees no switcher", async ({ page, request }) => {
  await createAccount(request, { email: "uno@example.test", password: "secret1", companies: ["Only One"] });
  await signIn(page, "uno@example.test", "secret1");
  await expect(page.locator(".app-topbar")).toBeVisible();
  await expect(page.locator(".app-company-trigger")).toHaveCount(0);
});

test("a pending invitation is accepted from the top bar and opens its company", async ({ page, request }) => {
  await createAccount(request, { email: "ina@example.test", password: "secret1", companies: ["Ina Goods"] });
  const invite = await (
    await request.post(`${apiOrigin}/__test/invitations`, {
      data: { email: "ina@example.test", companyName: "Wren Supplies" },
    })
  ).json();
  await signIn(page, "ina@example.test", "secret1");

  const button = page.getByRole("button", { name: "Pending invitations" });
  await expect(button).toContainText("1");
  await button.click();
  await expect(page.getByText("ina@example.test", { exact: true })).toBeVisible();
  await page.getByRole("button", { name: "Accept" }).click();
  // Accepting loads the new company's page, so a read may land mid-navigation.
  await expect
    .poll(() => page.evaluate(() => localStorage.getItem("qv_company")).catch(() => null))
    .toBe(String(invite.companyId));
  await expect(page).toHaveURL(/\/dashboard$/);
  await expect(page.getByRole("button", { name: "Pending invitations" })).toHaveCount(0);
});

test("an invitation link whose token is 23 digits is accepted with the token as written", async ({
  page,
  request,
}) => {
  const token = "12345678901234567890123";
  await createAccount(request, { email: "ida@example.test", password: "secret1", companies: ["Ida Goods"] });
  const invite = await (
    await request.post(`${apiOrigin}/__test/invitations`, {
      data: { email: "ida@example.test", companyName: "Long Token Ltd", token },
    })
  ).json();
  await signIn(page, "ida@example.test", "secret1");
  await page.goto(`/auth/accept-invite?token=${token}`);
  await expect
    .poll(() => page.evaluate(() => localStorage.getItem("qv_company")).catch(() => null))
    .toBe(String(invite.companyId));
  // A token read as a number would have lost its last digits and been refused.
  expect(await callsTo(request, "/api/v1/company-access/invitations/accept")).toHaveLength(1);
});

test("the impersonation banner names the user and returns to the own account", async ({ page, request }) => {
  await createAccount(request, { email: "bo@example.test", password: "secret1", companies: ["Bo BV"] });
  await signIn(page, "demo@kestrane.test", password);
  await page.goto("/dashboard?_switch_user=bo%40example.test");
  const banner = page
    .getByRole("alert")
    .filter({ hasText: "You are viewing the account of bo@example.test." });
  await expect(banner).toContainText("Anything you do is recorded as them.");

  await banner.getByRole("button", { name: "Return to my account" }).click();
  await expect(banner).toHaveCount(0);
  expect(await page.evaluate(() => localStorage.getItem("qv_impersonate"))).toBeNull();
  const ended = (await serviceRequests(request)).filter(
    (entry) => entry.method === "POST" && entry.path === "/api/v1/impersonation/end",
  );
  expect(ended).toHaveLength(1);
  expect(ended[0]?.query).toContain("_switch_user=bo%40example.test");
});

test("a refused impersonation shows the warning once, until dismissed", async ({ page }) => {
  await signIn(page, "demo@kestrane.test", password);
  await page.goto("/dashboard?_switch_user=nobody%40example.test");
  const warning = page
    .getByRole("alert")
    .filter({ hasText: "Could not open the account of nobody@example.test" });
  await expect(warning).toContainText("You are in your own account.");
  await warning.getByRole("button", { name: "Dismiss" }).click();
  await expect(warning).toHaveCount(0);
  await page.reload();
  await expect(page.locator(".app-topbar")).toBeVisible();
  await expect(page.getByRole("alert").filter({ hasText: "Could not open the account" })).toHaveCount(0);
});

test("an accepted invitation whose answer names no company keeps the working company", async ({
  page,
  request,
}) => {
  const account = await createAccount(request, {
    email: "nia@example.test",
    password: "secret1",
    companies: ["Nia Goods"],
  });
  await page.goto("/auth/login");
  await page.evaluate((id) => localStorage.setItem("qv_company", String(id)), account.companyIds[0]);
  await signInWithForm(page, "nia@example.test", "secret1");
  await page.waitForURL("**/dashboard");
  await forceAnswer(request, {
    method: "POST",
    path: "/api/v1/company-access/invitations/accept",
    status: 200,
    body: {},
  });
  await page.goto("/auth/accept-invite?token=some-invite");
  await page.waitForURL("**/dashboard");
  await expect(page.locator(".app-topbar")).toBeVisible();
  expect(await page.evaluate(() => localStorage.getItem("qv_company"))).toBe(String(account.companyIds[0]));
});

test("a hop address without its signature fails at once, without asking the service", async ({
  page,
  request,
}) => {
  await page.goto("/auth/hop#company=7&expires=1");
  await expect(page.getByRole("heading", { name: "This link has expired" })).toBeVisible();
  await expect(page.getByText("Links to switch company last one minute and work once.")).toBeVisible();
  expect(await page.evaluate(() => window.location.hash)).toBe("");
  expect(await callsTo(request, "/api/v1/auth/brand-hop/check")).toHaveLength(0);
  await page.getByRole("link", { name: "Back to login" }).click();
  await page.waitForURL("**/auth/login");
});

test("a signed hop signs in with the checked token and opens the company its address names", async ({
  page,
  request,
}) => {
  const account = await createAccount(request, {
    email: "hop@example.test",
    password: "secret1",
    companies: ["Alder Works", "Birch Trading"],
  });
  const birch = account.companyIds[1];
  const tokens = await (
    await request.post(`${apiOrigin}/api/security/authentication_token`, {
      data: { email: "hop@example.test", password: "secret1", remember: true },
    })
  ).json();
  await forceAnswer(request, {
    method: "POST",
    path: "/api/v1/auth/brand-hop/check",
    status: 200,
    body: { token: tokens.token },
  });
  const check = page.waitForRequest((sent) => sent.url().endsWith("/api/v1/auth/brand-hop/check"));
  await page.goto(`/auth/hop#user=hop&expires=99&company=${birch}&hash=abc`);
  const sent = await check;
  expect(sent.postData()).toBe("user=hop&expires=99&hash=abc");
  expect(sent.headers()["content-type"]).toBe("application/x-www-form-urlencoded");
  await page.waitForURL("**/dashboard");
  await expect(page.locator(".app-company-trigger")).toContainText("Birch Trading");
  expect(await page.evaluate(() => localStorage.getItem("qv_company"))).toBe(String(birch));
});

test("a refused hop check shows the expiry text and signs nothing in", async ({ page, request }) => {
  await forceAnswer(request, { method: "POST", path: "/api/v1/auth/brand-hop/check", status: 403, body: {} });
  await page.goto("/auth/hop#expires=1&hash=used");
  await expect(page.getByRole("heading", { name: "This link has expired" })).toBeVisible();
  expect(
    await page.evaluate(() => localStorage.getItem("qv_jwt") ?? sessionStorage.getItem("qv_jwt")),
  ).toBeNull();
});

test("a client company on the other site is opened by the practice switch first, then the signed hop", async ({
  page,
  request,
}) => {
  const account = await createAccount(request, {
    email: "pra@example.test",
    password: "secret1",
    companies: ["Practice Office"],
  });
  const own = account.companyIds[0];
  await page.goto("/auth/login");
  await page.evaluate((id) => localStorage.setItem("qv_company", String(id)), own);
  const meAnswer = page.waitForResponse(
    (answer) => answer.url().endsWith("/api/v1/me") && answer.request().method() === "GET" && answer.ok(),
  );
  await signInWithForm(page, "pra@example.test", "secret1");
  const me = (await (await meAnswer).json()) as { companies: unknown[] };
  await page.waitForURL("**/dashboard");

  const client = {
    id: 9001,
    name: "Cedar Clients",
    isActive: false,
    onThisSite: false,
    brandName: "Other Site",
    viaPractice: true,
  };
  await forceAnswer(request, {
    method: "GET",
    path: "/api/v1/me",
    status: 200,
    body: { ...me, companies: [...me.companies, client] },
    times: 20,
  });
  await forceAnswer(request, {
    method: "POST",
    path: "/api/v1/companies/9001/switch",
    status: 200,
    body: {},
  });
  await forceAnswer(request, {
    method: "POST",
    path: "/api/v1/auth/brand-hop",
    status: 200,
    body: { url: `${webOrigin}/auth/hop#company=9001` },
  });
  await page.reload();
  await page.locator(".app-company-trigger").click();
  const option = page.locator(".app-company-panel").getByRole("menuitem", { name: /Cedar Clients/ });
  await expect(option.locator(".app-company-badge")).toHaveText(["Client", "Other Site"]);
  await option.click();

  await page.waitForURL("**/auth/hop");
  const calls = (await serviceRequests(request))
    .filter((entry) => entry.method === "POST")
    .map((entry) => entry.path)
    .filter((path) => path === "/api/v1/companies/9001/switch" || path === "/api/v1/auth/brand-hop");
  expect(calls).toEqual(["/api/v1/companies/9001/switch", "/api/v1/auth/brand-hop"]);
  expect(await page.evaluate(() => localStorage.getItem("qv_company"))).toBe(String(own));
});
