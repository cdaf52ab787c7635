import { expect, test, type Page } from "./support/test";
import { apiOrigin } from "./support/environment";
import { resetService } from "./support/service";
import { signInWithSettings } from "./support/signedIn";

const windowsAgent =
  "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/130.0 Safari/537.36";

/** The script names the client's pages ask for. */
function recordScripts(page: Page): string[] {
  const scripts: string[] = [];
  page.on("request", (request) => {
    const path = new URL(request.url()).pathname;
    if (path.endsWith(".js")) scripts.push(path);
  });
  return scripts;
}

/**
 * The stub session's pages ask the service for their data too; with no real token
 * those would end the session. Every call the stubs do not answer gets an empty answer.
 */
async function answerOtherCallsEmpty(page: Page): Promise<void> {
  await page.route(`${apiOrigin}/api/v1/**`, (route) => route.fulfill({ status: 200, json: {} }));
}

/** A stand-in for the desktop app's injected interface, answering what the title bar asks. */
async function pretendDesktopShell(page: Page): Promise<void> {
  await page.addInitScript(() => {
    const calls: string[] = [];
    const answers: Record<string, unknown> = {
      "window.is_maximized": false,
      "app.version": "3.1.4",
      "updater.check": null,
    };
    Object.defineProperty(window, "__KESTRANE_SHELL__", { value: true });
    Object.defineProperty(window, "__KESTRANE_INTERNALS__", {
      value: Object.freeze({
        windowLabel: "main",
        invoke: async (name: string) => {
          calls.push(name);
          if (name in answers) return answers[name];
          throw `${name} is not available`;
        },
        listen: async () => async () => {},
        unlisten: async () => {},
        emit: async () => {},
        emitTo: async () => {},
      }),
    });
    Object.defineProperty(window, "__shellCalls", { value: calls });
  });
}

test.beforeEach(async ({ request }) => {
  await resetService(request);
});

test("a plain browser shows no title bar and never loads the shell's interface or the title bar", async ({
  page,
}) => {
  const scripts = recordScripts(page);
  await page.goto("/");
  await expect(page.getByRole("heading", { level: 1 })).toBeVisible();
  await answerOtherCallsEmpty(page);
  await signInWithSettings(page);
  await page.goto("/dashboard");
  await page.waitForLoadState("networkidle");
  await expect(page.locator(".qv-titlebar")).toHaveCount(0);
  await expect(page.locator("#app-titlebar")).toHaveCount(0);
  expect(scripts.length).toBeGreaterThan(0);
  expect(scripts.filter((path) => /shellBridge|DesktopTitleBar/.test(path))).toEqual([]);
});

test("in a plain browser an address outside the client opens in a new tab", async ({ context, page }) => {
  await page.goto("/auth/register");
  const marketing = await page.evaluate(() => window.__BRAND__?.marketingUrl ?? "");
  expect(marketing).toMatch(/^https:\/\//);
  // The brand's site is answered here, so nothing leaves the machine.
  await context.route(`${marketing}/**`, (route) =>
    route.fulfill({ status: 200, contentType: "text/html", body: "<title>Terms</title>" }),
  );
  const [tab] = await Promise.all([
    context.waitForEvent("page"),
    page.getByRole("button", { name: "Terms of Service" }).click(),
  ]);
  await tab.waitForLoadState();
  expect(tab.url()).toBe(`${marketing}/terms`);
  expect(await tab.evaluate(() => window.opener)).toBeNull();
  await expect(page).toHaveURL(/\/auth\/register$/);
});

test("inside the desktop app the title bar loads the shell's interface and asks for the window state", async ({
  browser,
}) => {
  const context = await browser.newContext({ userAgent: windowsAgent });
  try {
    const page = await context.newPage();
    const scripts = recordScripts(page);
    await pretendDesktopShell(page);
    await page.goto("/");
    const bar = page.locator("#app-titlebar .qv-titlebar");
    await expect(bar).toBeVisible();
    await expect(bar.getByRole("button", { name: "Maximise" })).toBeVisible();
    await expect(bar.locator(".qv-titlebar-title")).toHaveText(/Kestrane/);
    expect(scripts.some((path) => /shellBridge/.test(path))).toBe(true);
    await expect
      .poll(() => page.evaluate(() => (window as unknown as { __shellCalls: string[] }).__shellCalls))
      .toContain("window.is_maximized");

    await bar.getByRole("menuitem", { name: "Help" }).click();
    await page.getByRole("menuitem", { name: "About Kestrane" }).click();
    await expect(page.getByRole("dialog", { name: "Kestrane" })).toContainText("Version 3.1.4");
  } finally {
    await context.close();
  }
});

test("inside the desktop app F5 refetches the page's data without reloading, and Ctrl+F5 reloads", async ({
  browser,
}) => {
  const context = await browser.newContext({ userAgent: windowsAgent });
  try {
    const page = await context.newPage();
    await pretendDesktopShell(page);
    await answerOtherCallsEmpty(page);
    await signInWithSettings(page);
    let serviceCalls = 0;
    page.on("request", (request) => {
      if (new URL(request.url()).pathname.startsWith("/api/")) serviceCalls += 1;
    });
    await page.goto("/dashboard");
    await expect(page.locator(".app-topbar")).toBeVisible();
    await page.waitForLoadState("networkidle");
    await page.evaluate(() => Object.assign(window, { __sameDocument: true }));
    const before = serviceCalls;

    await page.keyboard.press("F5");
    await expect.poll(() => serviceCalls).toBeGreaterThan(before);
    await page.keyboard.press("Control+r");
    expect(await page.evaluate(() => "__sameDocument" in window)).toBe(true);

    await Promise.all([page.waitForEvent("load"), page.keyboard.press("Control+F5")]);
    expect(await page.evaluate(() => "__sameDocument" in window)).toBe(false);
  } finally {
    await context.close();
  }
});

/** Answers the signed-in user's record with the service's advice that a newer client exists. */
async function adviseNewerClient(page: Page): Promise<void> {
  await page.route(`${apiOrigin}/api/v1/me`, (route) =>
    route.fulfill({
      status: 200,
      headers: {
        "Access-Control-Allow-Origin": new URL(route.request().frame().url()).origin,
        "Access-Control-Expose-Headers": "X-Client-Upgrade",
        "X-Client-Upgrade": "1",
      },
      json: {
        email: "ann@example.com",
        registerConfirmed: true,
        hasCompany: true,
        companies: [],
        permissions: [],
      },
    }),
  );
}

test("when the service advises a newer client, a browser offers Reload and the desktop app checks for updates", async ({
  browser,
  page,
}) => {
  await answerOtherCallsEmpty(page);
  await signInWithSettings(page);
  await adviseNewerClient(page);
  await page.goto("/dashboard");
  const browserStrip = page
    .getByRole("status")
    .filter({ hasText: "A newer version is available. Reload to pick it up." });
  await expect(browserStrip).toBeVisible();
  await page.evaluate(() => Object.assign(window, { __sameDocument: true }));
  await Promise.all([
    page.waitForEvent("load"),
    browserStrip.getByRole("button", { name: "Reload" }).click(),
  ]);
  expect(await page.evaluate(() => "__sameDocument" in window)).toBe(false);

  const context = await browser.newContext({ userAgent: windowsAgent });
  try {
    const desktop = await context.newPage();
    await pretendDesktopShell(desktop);
    await answerOtherCallsEmpty(desktop);
    await signInWithSettings(desktop);
    await adviseNewerClient(desktop);
    await desktop.goto("/dashboard");
    const strip = desktop
      .getByRole("status")
      .filter({ hasText: "A newer version of the app is available. Please install the update." });
    await strip.getByRole("button", { name: "Update now" }).click();
    // Nothing newer is offered here, so the check ends with the running version.
    await expect(desktop.getByText("You have the latest version of Kestrane (3.1.4).")).toBeVisible();
    expect(
      await desktop.evaluate(() => (window as unknown as { __shellCalls: string[] }).__shellCalls),
    ).toContain("updater.check");
  } finally {
    await context.close();
  }
});
