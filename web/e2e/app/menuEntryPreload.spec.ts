import { expect, test } from "../support/test";
import { storeSession, tokenFor, users } from "../support/directoryUsers";
import { resetService, serviceRequests } from "../support/service";

test.beforeEach(async ({ request }) => {
  await resetService(request);
});

test("a menu entry loads its page's code while the pointer rests on it; its rows are asked for once, on the press", async ({
  page,
  request,
}) => {
  await storeSession(page, await tokenFor(request, users.admin));
  await page.goto("/pos/registers");
  await expect(page.locator(".pos-register-card").first()).toBeVisible();
  await page.waitForLoadState("networkidle");

  const entry = page.locator('.app-panel a.app-menu-link[href="/documents/invoice"]');
  for (const section of await page.locator(".app-topbar-sections .app-topbar-section").all()) {
    await section.click();
    if (await entry.isVisible()) break;
  }
  await expect(entry).toBeVisible();

  const scripts: string[] = [];
  page.on("request", (sent) => {
    if (sent.resourceType() === "script") scripts.push(new URL(sent.url()).pathname);
  });
  const listReads = async () =>
    (await serviceRequests(request)).filter(
      (entry) => entry.method === "GET" && entry.path === "/api/v1/documents",
    ).length;

  await entry.hover();
  await expect.poll(() => scripts.some((path) => path.includes("DocumentList"))).toBe(true);
  await page.waitForLoadState("networkidle");
  expect(await listReads()).toBe(0);

  await entry.click();
  await expect(page.locator(".qv-table tbody tr td").first()).toBeVisible();
  await page.waitForLoadState("networkidle");
  expect(await listReads()).toBe(1);
});
