import { expect, test, type APIRequestContext, type Browser, type Page } from "./support/test";
import { createAccount, pretendDesktopShell, signInWithForm } from "./support/accounts";
import { forceAnswer } from "./support/clientHarness";
import { apiOrigin } from "./support/environment";
import { resetService } from "./support/service";

test.beforeEach(async ({ request }) => {
  await resetService(request);
});

// Two browsers, a registration, a confirmation and the app's 8-second poll in one flow.
test.slow();

/** The app window starts a sign-up; the address it handed to the system browser and the code it shows. */
async function startSignupInApp(page: Page): Promise<{ url: string; code: string }> {
  await pretendDesktopShell(page);
  await page.goto("/auth/login");
  await page.getByRole("button", { name: "Register" }).click();
  await expect(
    page.getByText("Finish signing up in your browser — this app will log you in automatically."),
  ).toBeVisible();
  const calls =
    (await page.evaluate(
      () => (window as unknown as { __shellCalls: Array<[string, { url?: string }]> }).__shellCalls,
    )) ?? [];
  const opened = calls.find(([name]) => name === "opener.open_url");
  expect(opened?.[1].url).toMatch(/\/auth\/register\?handoff=/);
  expect(opened?.[1].url).not.toMatch(/code/i);
  const code = (await page.getByTestId("handoff-code").textContent()) ?? "";
  expect(code).toMatch(/^[A-Z]{4}-[A-Z]{4}$/);
  return { url: opened?.[1].url ?? "", code };
}

/** "The system browser": registers with the hand-off and follows the confirmation link. */
async function registerInBrowser(browser: Browser, url: string, code: string): Promise<void> {
  const context = await browser.newContext();
  try {
    const page = await context.newPage();
    // The system browser opens the web application's own origin, here the test server.
    const address = new URL(url);
    await page.goto(`${address.pathname}${address.search}`);
    await page.getByLabel("First name").fill("Hal");
    await page.getByLabel("Last name").fill("Off");
    await page.getByLabel("Email").fill("hal@example.test");
    await page.getByLabel("Password", { exact: true }).fill("secret1");
    await page.getByLabel("Confirm").fill("secret1");
    await page.getByLabel("I agree to the").check();
    await page.getByLabel("Code shown in the desktop app").fill(code.toLowerCase());
    await page.getByRole("button", { name: "Create account" }).click();
    await expect(page.getByText("You started this from the app.")).toBeVisible();
    await page.getByRole("link", { name: "Click here to verify your email" }).click();
    await expect(page.getByRole("heading", { name: "Email verified" })).toBeVisible();
    const appLink = await page.getByRole("link", { name: "Open the app now" }).getAttribute("href");
    expect(appLink).toMatch(/^kestrane:\/\/auth\/handoff\?id=/);
  } finally {
    await context.close();
  }
}

test("a sign-up finished in the browser is picked up by the app's poll", async ({
  page,
  browser,
  request,
}) => {
  const { url, code } = await startSignupInApp(page);
  const pending = await page.evaluate(() =>
    JSON.parse(sessionStorage.getItem("qv_signup_handoff") ?? "null"),
  );
  await registerInBrowser(browser, url, code);

  await page.waitForURL("**/onboarding/company", { timeout: 30_000 });
  const stored = await page.evaluate(() => ({
    token: localStorage.getItem("qv_jwt"),
    refresh: localStorage.getItem("qv_refresh"),
    pending: sessionStorage.getItem("qv_signup_handoff"),
  }));
  expect(stored.token).toBeTruthy();
  // The refresh token goes to the system's keyring through the shell, never to local storage.
  expect(stored.refresh).toBeNull();
  expect(stored.pending).toBeNull();
  const shellCalls = await page.evaluate(
    () => (window as unknown as { __shellCalls: Array<[string, { token?: string }]> }).__shellCalls,
  );
  const calls = shellCalls.map(([name]) => name);
  expect(calls).toContain("window.set_focus");
  const kept = shellCalls.find(([name]) => name === "session_refresh_token_write");
  expect(kept?.[1].token).toBeTruthy();

  const again = await request.post(`${apiOrigin}/api/v1/auth/handoff/exchange`, { data: pending });
  expect(again.status()).toBe(409);
});

/** Sends a link of the app's scheme to the page; answers the requests the page started meanwhile. */
function sendDeepLink(page: Page, link: string): Promise<string[]> {
  return page.evaluate((link) => {
    const started: string[] = [];
    const fetchBefore = window.fetch;
    window.fetch = (input, init) => {
      started.push(String(input instanceof Request ? input.url : input));
      return fetchBefore(input, init);
    };
    try {
      (window as unknown as { __deepLink: (link: string) => void }).__deepLink(link);
    } finally {
      window.fetch = fetchBefore;
    }
    return started;
  }, link);
}

test("a deep link wakes the app at once, and a wrong verifier is refused", async ({
  page,
  browser,
  request,
}) => {
  const start = new Date("2026-03-02T09:00:00Z");
  await page.clock.install({ time: start });
  const { url, code } = await startSignupInApp(page);
  const pending = await page.evaluate(() =>
    JSON.parse(sessionStorage.getItem("qv_signup_handoff") ?? "null"),
  );
  // The app's own poll (every 8 s) would finish the sign-in by itself once the browser has
  // registered; time stands still in the app from here, so only a link can. Stopping at a time
  // read from the page would race the page's clock, which runs on until the pause arrives: the
  // pause is an hour after the clock's start, past any run of the steps above (the poll due on
  // the way runs once and finds the hand-off waiting).
  await page.clock.pauseAt(new Date(start.getTime() + 3_600_000));
  await registerInBrowser(browser, url, code);

  const wrong = await request.post(`${apiOrigin}/api/v1/auth/handoff/exchange`, {
    data: { handoffId: pending.handoffId, verifier: `${pending.verifier}x` },
  });
  expect(wrong.status()).toBe(403);

  // A link is handled as it arrives: one naming another hand-off asks nothing, the right one
  // asks for this hand-off's state at once.
  expect(await sendDeepLink(page, "kestrane://auth/handoff?id=someone-else")).toEqual([]);
  const asked = await sendDeepLink(
    page,
    `kestrane://auth/handoff?id=${encodeURIComponent(pending.handoffId)}`,
  );
  expect(asked).toEqual([`${apiOrigin}/api/v1/auth/handoff/${encodeURIComponent(pending.handoffId)}`]);
  await page.clock.resume();
  await page.waitForURL("**/onboarding/company");
});

/** A hand-off as the app would start it (the challenge of a fixed verifier). */
async function startHandoff(request: APIRequestContext): Promise<{ handoffId: string; userCode: string }> {
  const challenge = "E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM";
  const answer = await (
    await request.post(`${apiOrigin}/api/v1/auth/handoff`, { data: { challenge } })
  ).json();
  return { handoffId: answer.handoffId as string, userCode: answer.userCode as string };
}

test("signed in in the browser, the account is handed to the waiting app", async ({ page, request }) => {
  await createAccount(request, { email: "cla@example.test", password: "secret1", companies: ["Cla BV"] });
  await page.goto("/auth/login");
  await signInWithForm(page, "cla@example.test", "secret1");
  await page.waitForURL("**/dashboard");
  const { handoffId, userCode } = await startHandoff(request);

  await page.goto(`/auth/register?handoff=${encodeURIComponent(handoffId)}`);
  await expect(page.getByRole("heading", { name: "Your desktop app is waiting" })).toBeVisible();
  await expect(page.getByText("You are already signed in here as cla@example.test.")).toBeVisible();
  await expect(page.getByText("If someone sent you this link, do not continue.")).toBeVisible();
  // A link from someone else comes without the app's code: the claim is refused and nothing is handed over.
  await page.getByLabel("Code shown in the desktop app").fill("BBBB-BBBB");
  await page.getByRole("button", { name: "Continue in the app" }).click();
  await expect(page.getByText("That code does not match the one your desktop app shows.")).toBeVisible();
  const waiting = await (
    await request.get(`${apiOrigin}/api/v1/auth/handoff/${encodeURIComponent(handoffId)}`)
  ).json();
  expect(waiting.status).toBe("waiting");

  await page.getByLabel("Code shown in the desktop app").fill(userCode);
  await page.getByRole("button", { name: "Continue in the app" }).click();
  await expect(page.getByText("Done — you can close this tab. The app is signing you in now.")).toBeVisible();
  await expect(page.getByRole("link", { name: "Open the app now" })).toHaveAttribute(
    "href",
    `kestrane://auth/handoff?id=${encodeURIComponent(handoffId)}`,
  );
  const status = await (
    await request.get(`${apiOrigin}/api/v1/auth/handoff/${encodeURIComponent(handoffId)}`)
  ).json();
  expect(status.status).toBe("ready");
});

test("a refused claim shows the service's message and keeps both choices; an unreadable acceptance counts as ready", async ({
  page,
  request,
}) => {
  await createAccount(request, { email: "clb@example.test", password: "secret1", companies: ["Clb BV"] });
  await page.goto("/auth/login");
  await signInWithForm(page, "clb@example.test", "secret1");
  await page.waitForURL("**/dashboard");

  await page.goto("/auth/register?handoff=no-such-handoff");
  await page.getByLabel("Code shown in the desktop app").fill("BCDF-GHJK");
  await page.getByRole("button", { name: "Continue in the app" }).click();
  await expect(page.getByText("This sign-up link has expired. Start again from the app.")).toBeVisible();
  await expect(page.getByRole("button", { name: "Use a different account" })).toBeEnabled();

  await forceAnswer(request, { method: "POST", path: "/api/v1/auth/handoff/claim", status: 200, text: "" });
  await page.getByRole("button", { name: "Continue in the app" }).click();
  await expect(page.getByRole("link", { name: "Open the app now" })).toHaveAttribute(
    "href",
    "kestrane://auth/handoff?id=no-such-handoff",
  );
});
