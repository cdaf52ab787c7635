import { expect, test } from "../support/test";
import { demoAccountToken, storeSession } from "../support/directoryUsers";
import { lists } from "../support/lists";
import { resetService, serviceRequests } from "../support/service";

test.beforeEach(async ({ request }) => {
  await resetService(request);
});

// A list opened on a device that holds no copy of its settings asks for them with its rows,
// under the key its table reads them by: one request, for that key alone.

test("each list asks for its settings once, under its table's key", async ({ page, request }) => {
  await storeSession(page, await demoAccountToken(request));
  for (const [path, key] of lists) {
    await test.step(path, async () => {
      await resetService(request);
      await page.goto(path);
      await expect(page.locator("main .qv-table-body").first()).toBeVisible();
      await page.waitForLoadState("networkidle");
      const asked = async () =>
        (await serviceRequests(request))
          .filter((logged) => logged.method === "GET" && logged.path.startsWith("/api/v1/list-settings/"))
          .map((logged) => logged.path);
      await expect.poll(asked).toEqual([`/api/v1/list-settings/${key}`]);
    });
  }
});
