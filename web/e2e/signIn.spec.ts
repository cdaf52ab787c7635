import { expect, test } from "./support/test";
import { createAccount } from "./support/accounts";
import { signInWithForm } from "./support/accounts";
import { apiOrigin } from "./support/environment";
import { resetService, serviceRequests } from "./support/service";

const password = process.env.LOCAL_SERVICE_DEMO_PASSWORD ?? "demo-password";

test.beforeEach(async ({ request }) => {
  await resetService(request);
});

test("what is typed on the sign-in page stays when the language's texts arrive after it", async ({
  page,
}) => {
  let release = () => {};
  const held = new Promise<void>((resolve) => (release = resolve));
  await page.route(`${apiOrigin}/api/v1/i18n/*`, async (route) => {
    await held;
    await route.continue();
  });
  await page.goto("/auth/login");
  await page.getByLabel("Email").fill("demo@kestrane.test");
  const arrived = page.waitForResponse((answer) => answer.url().includes("/api/v1/i18n/"));
  release();
  await arrived;
  // The texts are applied in the frames after the answer.
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0))));
  await expect(page.getByLabel("Email")).toHaveValue("demo@kestrane.test");
  await expect(page.getByLabel("Email")).toBeFocused();
});

test("a wrong password shows the service's message, then signing in with 'Remember me' keeps the session", async ({
  page,
}) => {
  await page.goto("/auth/login");
  await expect(page.getByRole("heading", { name: "Sign in" })).toBeVisible();
  await signInWithForm(page, "demo@kestrane.test", "wrong-password");
  await expect(page.getByRole("alert").filter({ hasText: "Invalid credentials." })).toBeVisible();
  await expect(page.getByLabel("Email")).toHaveValue("demo@kestrane.test");

  await page.getByLabel("Password", { exact: true }).fill(password);
  await page.getByRole("button", { name: "Sign in" }).click();
  await page.waitForURL("**/dashboard");
  const stored = await page.evaluate(() => ({
    local: localStorage.getItem("qv_jwt"),
    session: sessionStorage.getItem("qv_jwt"),
    remember: localStorage.getItem("qv_remember"),
    refresh: localStorage.getItem("qv_refresh"),
  }));
  expect(stored.local).toBeTruthy();
  expect(stored.session).toBeNull();
  expect(stored.remember).toBe("1");
  // The refresh token stays out of the page's reach, in the service's cookie that outlasts the browser.
  expect(stored.refresh).toBeNull();
  const kept = (await page.context().cookies(`${apiOrigin}/api/token/refresh`)).find(
    (cookie) => cookie.name === "refresh_token",
  );
  expect(kept).toMatchObject({ httpOnly: true, path: "/api", sameSite: "Lax" });
  expect(kept?.expires).toBeGreaterThan(Date.now() / 1000 + 24 * 3600);
});

test("without 'Remember me' the token lives in this window only, and sign-out ends it", async ({
  page,
  request,
}) => {
  await page.goto("/auth/login");
  await signInWithForm(page, "demo@kestrane.test", password, false);
  await page.waitForURL("**/dashboard");
  expect(await page.evaluate(() => localStorage.getItem("qv_jwt"))).toBeNull();
  expect(await page.evaluate(() => sessionStorage.getItem("qv_jwt"))).toBeTruthy();
  expect(await page.evaluate(() => localStorage.getItem("qv_refresh"))).toBeNull();

  await page.goto("/auth/login?signout=1");
  await expect(page.getByRole("heading", { name: "Sign in" })).toBeVisible();
  await expect(page).toHaveURL(/\/auth\/login$/);
  expect(await page.evaluate(() => sessionStorage.getItem("qv_jwt"))).toBeNull();
  const logouts = (await serviceRequests(request)).filter((entry) => entry.path === "/api/security/logout");
  expect(logouts).toHaveLength(1);
});

test("a stored token skips the sign-in page", async ({ page }) => {
  await page.goto("/auth/login");
  await signInWithForm(page, "demo@kestrane.test", password);
  await page.waitForURL("**/dashboard");
  await page.goto("/auth/login");
  await page.waitForURL("**/dashboard");
});

test("an invitation opened while signed out is accepted after signing in, and the client switches to its company", async ({
  page,
  request,
}) => {
  const account = await createAccount(request, {
    email: "ivy@example.test",
    password: "secret1",
    companies: ["Ivy Goods"],
  });
  const invite = await (
    await request.post(`${apiOrigin}/__test/invitations`, {
      data: { email: "ivy@example.test", companyName: "Lark Supplies" },
    })
  ).json();
  await page.goto(`/auth/accept-invite?token=${encodeURIComponent(invite.token)}`);
  await expect(page.getByRole("heading", { name: "Sign in to accept" })).toBeVisible();
  await page.evaluate((id) => localStorage.setItem("qv_company", String(id)), account.companyIds[0]);
  await page.getByRole("link", { name: "Sign in" }).click();
  await signInWithForm(page, "ivy@example.test", "secret1");
  await page.waitForURL("**/dashboard");
  expect(await page.evaluate(() => localStorage.getItem("qv_company"))).toBe(String(invite.companyId));
  expect(await page.evaluate(() => sessionStorage.getItem("qv_pending_invite"))).toBeNull();
  await expect
    .poll(async () =>
      (await serviceRequests(request))
        .filter((entry) => entry.path === "/api/v1/me")
        .map((entry) => entry.headers["x-company-id"])
        .at(-1),
    )
    .toBe(String(invite.companyId));
});

test("an impersonation from the address is checked, carried on requests and ends with sign-out", async ({
  page,
  request,
}) => {
  await createAccount(request, { email: "bo@example.test", password: "secret1", companies: ["Bo BV"] });
  await page.goto("/auth/login");
  await signInWithForm(page, "demo@kestrane.test", password);
  await page.waitForURL("**/dashboard");
  await page.goto("/dashboard?_switch_user=bo%40example.test");
  await expect
    .poll(() => page.evaluate(() => localStorage.getItem("qv_impersonate")))
    .toBe("bo@example.test");
  await expect(page).toHaveURL(/\/dashboard$/);
  const carried = (await serviceRequests(request)).filter((entry) =>
    entry.query.includes("_switch_user=bo%40example.test"),
  );
  expect(carried.length).toBeGreaterThan(0);

  await page.goto("/auth/login?signout=1");
  await expect(page.getByRole("heading", { name: "Sign in" })).toBeVisible();
  expect(await page.evaluate(() => localStorage.getItem("qv_impersonate"))).toBeNull();

  await page.goto("/auth/login");
  await signInWithForm(page, "demo@kestrane.test", password);
  await page.waitForURL("**/dashboard");
  expect(await page.evaluate(() => localStorage.getItem("qv_impersonate"))).toBeNull();
});

test("an impersonation the service refuses is dropped at start", async ({ page }) => {
  await page.goto("/auth/login");
  await signInWithForm(page, "demo@kestrane.test", password);
  await page.waitForURL("**/dashboard");
  await page.goto("/dashboard?_switch_user=nobody%40example.test");
  // The refusal is handed to the page's first drawing, which takes it: the warning is what lasts.
  await expect(
    page.getByRole("alert").filter({ hasText: "Could not open the account of nobody@example.test" }),
  ).toBeVisible();
  expect(await page.evaluate(() => localStorage.getItem("qv_impersonate"))).toBeNull();
});
