import { expect, test } from "./support/test";
import { callsTo, forceAnswer } from "./support/clientHarness";
import { resetService, serviceRequests } from "./support/service";

test.beforeEach(async ({ page, request }) => {
  await resetService(request);
  await page.addInitScript(() => {
    if (localStorage.getItem("qv_lang") === null) localStorage.setItem("qv_lang", "nl");
  });
});

test("the stored language's bundle from the service changes the texts", async ({ page }) => {
  // This page's own requests: the service's log can also hold a late one from the page before.
  const asked: string[] = [];
  page.on("request", (sent) => {
    const path = new URL(sent.url()).pathname;
    if (sent.method() === "GET" && path.startsWith("/api/v1/i18n/")) asked.push(path);
  });
  await page.goto("/");
  await expect(page.getByRole("heading", { level: 1 })).toHaveText("Inloggen");
  await expect(page.getByText("Log in om verder te gaan naar Kestrane.")).toBeVisible();
  await expect(page.locator("html")).toHaveAttribute("lang", "nl");
  await expect(page.locator("html")).toHaveAttribute("dir", "ltr");
  expect(asked).toEqual(["/api/v1/i18n/nl"]);
});

test("a key the bundle lacks shows its English default", async ({ page, request }) => {
  await forceAnswer(request, {
    path: "/api/v1/i18n/nl",
    status: 200,
    body: { messages: { "login.title": "Inloggen" } },
  });
  await page.goto("/");
  await expect(page.getByRole("heading", { level: 1 })).toHaveText("Inloggen");
  await expect(page.getByText("Sign in to continue to Kestrane.")).toBeVisible();
});

test("a bundle that cannot be loaded leaves the English texts and keeps the language", async ({
  page,
  request,
}) => {
  await forceAnswer(request, { path: "/api/v1/i18n/nl", status: 503, body: { message: "Busy." } });
  await page.goto("/");
  await expect(page.getByRole("heading", { level: 1 })).toHaveText("Sign in");
  await expect.poll(() => page.evaluate(() => localStorage.getItem("qv_lang"))).toBe("nl");
  expect(await callsTo(request, "/api/v1/i18n/nl")).toHaveLength(1);
  // The user hears of it once, in a toast.
  const notice = page
    .getByRole("alert")
    .filter({ hasText: "could not be loaded, so the texts stay in English." });
  await expect(notice).toHaveCount(1);
  await expect(notice).toContainText("Nederlands");
});

test("a browser in the C locale starts in English", async ({ page, request }) => {
  await page.addInitScript(() => {
    Object.defineProperty(Navigator.prototype, "language", { get: () => "C", configurable: true });
    localStorage.removeItem("qv_lang");
  });
  await page.goto("/");
  await expect(page.getByRole("heading", { level: 1 })).toHaveText("Sign in");
  await expect(page.locator(".lang-trigger")).toHaveText("EN");
  await expect(page.locator("html")).toHaveAttribute("lang", "en");
  const asked = (await serviceRequests(request)).filter((entry) => entry.path.startsWith("/api/v1/i18n/"));
  expect(asked.map((entry) => entry.path)).not.toContain("/api/v1/i18n/C");
});
