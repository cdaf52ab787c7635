import { expect, test } from "../support/test";
import { demoAccountToken, storeSession } from "../support/directoryUsers";
import { followNetwork } from "../support/followNetwork.mjs";
import { resetService, serviceRequests } from "../support/service";

test.beforeEach(async ({ request }) => {
  await resetService(request);
});

// Each destination: the page it is opened from, a module of its page's code, the request its
// page starts with, and what shows it drawn.
const destinations = [
  {
    entry: "/documents/invoice",
    from: "/pos/registers",
    fromReady: ".pos-register-card",
    code: "DocumentList",
    read: "/api/v1/documents",
    ready: ".qv-table tbody tr td",
  },
  {
    entry: "/report/customers",
    from: "/pos/registers",
    fromReady: ".pos-register-card",
    code: "SchemeReportRoute",
    read: "/api/v1/report/customers",
    ready: ".kpi-strip__value",
  },
  {
    entry: "/pos/registers",
    from: "/product",
    fromReady: ".qv-table tbody tr td",
    code: "RegistersPage",
    read: "/api/v1/pos/registers",
    ready: ".pos-register-card",
  },
];

for (const destination of destinations) {
  test(`the menu entry for ${destination.entry} loads its page's code while the pointer rests on it; its answer is asked for once, on the press`, async ({
    page,
    request,
  }) => {
    // The demo company has every module, the till among them.
    await storeSession(page, await demoAccountToken(request));
    const network = followNetwork(page);
    await page.goto(destination.from);
    await expect(page.locator(destination.fromReady).first()).toBeVisible();
    await page.waitForLoadState("networkidle");

    const bare = destination.entry.replace(/\/$/, "");
    const entry = page
      .locator(
        `.app-panel a.app-menu-link[href="${destination.entry}"], .app-panel a.app-menu-link[href="${bare}"]`,
      )
      .first();
    for (const section of await page.locator(".app-topbar-sections .app-topbar-section").all()) {
      await section.click();
      if (await entry.isVisible()) break;
    }
    await expect(entry).toBeVisible();

    const scripts: string[] = [];
    page.on("request", (sent) => {
      if (sent.resourceType() === "script") scripts.push(new URL(sent.url()).pathname);
    });
    const reads = async () =>
      (await serviceRequests(request)).filter(
        (logged) => logged.method === "GET" && logged.path === destination.read,
      ).length;
    const before = await reads();

    await entry.hover();
    await expect.poll(() => scripts.some((path) => path.includes(destination.code))).toBe(true);
    await network.settled();
    expect(await reads()).toBe(before);

    await entry.click();
    await expect(page.locator(`main ${destination.ready}`).first()).toBeVisible();
    await network.settled();
    expect(await reads()).toBe(before + 1);
  });
}
