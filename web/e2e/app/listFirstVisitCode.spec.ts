import { expect, test } from "../support/test";
import { demoAccountToken, storeSession } from "../support/directoryUsers";
import { lists } from "../support/lists";
import { followNetwork } from "../support/followNetwork.mjs";
import { resetService } from "../support/service";

// The first visit of a list in a session fetches the list's own code: the table, its columns and
// its filters. Its record's editor, its view and the dialogs of its rows (a rich text editor, the
// chart library, the pickers) come when they are opened, not with the list. The largest list today
// fetches about 130 KB of scripts; an editor or a chart brought along adds 200–900 KB.
const listCodeLimit = 160 * 1024;

// Besides the lists of the table, the lists whose record is edited in a dialog.
const dialogLists = [
  "/hrm/payroll-components",
  "/hrm/departments",
  "/hrm/expense-claims",
  "/manufacturing/work-centers",
  "/manufacturing/work-orders",
  "/manufacturing/routings",
  "/fixed-assets/categories",
  "/budgeting/cost-centers",
];

test.beforeAll(async ({ request }) => {
  await resetService(request);
});

test("a list's first visit fetches the list's code, not its editor's or its dialogs'", async ({
  page,
  request,
}) => {
  test.setTimeout(240_000);
  await storeSession(page, await demoAccountToken(request));
  const network = followNetwork(page);
  for (const path of [...lists.map(([path]) => path), ...dialogLists]) {
    await test.step(path, async () => {
      // A fresh document on a page that draws no table, then a switch inside the app as a menu
      // link makes it: the list's modules are not in the page yet.
      await page.goto("/pos/registers");
      await expect(page.locator(".pos-register-card").first()).toBeVisible();
      await page.waitForLoadState("networkidle");
      const before = await page.evaluate(() => performance.getEntriesByType("resource").length);
      await page.evaluate((to) => {
        history.pushState(history.state, "", to);
        dispatchEvent(new PopStateEvent("popstate", { state: history.state }));
      }, path);
      await expect(page.locator("main table").first()).toBeVisible();
      await network.settled();
      const scripts = await page.evaluate(
        (from) =>
          performance
            .getEntriesByType("resource")
            .slice(from)
            .filter((entry) => new URL(entry.name).pathname.endsWith(".js"))
            .map((entry) => ({
              file: new URL(entry.name).pathname,
              size: (entry as PerformanceResourceTiming).decodedBodySize,
            })),
        before,
      );
      const total = scripts.reduce((sum, script) => sum + script.size, 0);
      const largest = [...scripts]
        .sort((a, b) => b.size - a.size)
        .slice(0, 5)
        .map((script) => `${script.file} ${(script.size / 1024).toFixed(0)} KB`);
      expect(scripts.length, "the list's code was fetched on the switch").toBeGreaterThan(0);
      expect(
        total,
        `${path}: ${(total / 1024).toFixed(0)} KB of scripts, largest ${largest.join(", ")}`,
      ).toBeLessThanOrEqual(listCodeLimit);
    });
  }
});

test("the code the lists share comes once the first signed-in page is idle, never on sign-in", async ({
  page,
  request,
}) => {
  const tableCode = () =>
    page.evaluate(() =>
      performance
        .getEntriesByType("resource")
        .some((entry) => /\/assets\/DataTable-[^/]*\.js$/.test(new URL(entry.name).pathname)),
    );
  await page.goto("/auth/login");
  await expect(page.getByRole("button", { name: "Sign in" })).toBeVisible();
  await page.waitForLoadState("networkidle");
  expect(await tableCode(), "sign-in fetched the lists' table").toBe(false);

  await storeSession(page, await demoAccountToken(request));
  const network = followNetwork(page);
  await page.goto("/pos/registers");
  await expect(page.locator(".pos-register-card").first()).toBeVisible();
  await network.settled();
  await expect.poll(tableCode).toBe(true);
});

test("the modules that start the pages' requests come once the first page is idle, the chart library does not", async ({
  page,
  request,
}) => {
  const fetched = (pattern: RegExp) =>
    page.evaluate(
      (source) =>
        performance
          .getEntriesByType("resource")
          .some((entry) => new RegExp(source).test(new URL(entry.name).pathname)),
      pattern.source,
    );
  await storeSession(page, await demoAccountToken(request));
  const network = followNetwork(page);
  await page.goto("/pos/registers");
  await expect(page.locator(".pos-register-card").first()).toBeVisible();
  await expect.poll(() => fetched(/\/assets\/productListStart-[^/]*\.js$/)).toBe(true);
  await network.settled();
  expect(await fetched(/\/assets\/chartTypes-[^/]*\.js$/), "the chart library came before any chart").toBe(
    false,
  );

  // A list's first visit then asks for its rows before it fetches the page's code.
  const before = await page.evaluate(() => performance.getEntriesByType("resource").length);
  await page.evaluate(() => {
    history.pushState(history.state, "", "/product");
    dispatchEvent(new PopStateEvent("popstate", { state: history.state }));
  });
  await expect(page.locator("main table tbody tr td").first()).toBeVisible();
  const started = await page.evaluate(
    (from) =>
      performance
        .getEntriesByType("resource")
        .slice(from)
        .map((entry) => ({ path: new URL(entry.name).pathname, at: entry.startTime })),
    before,
  );
  const rows = started.find((entry) => entry.path === "/api/v1/products");
  const scripts = started.filter((entry) => entry.path.endsWith(".js"));
  expect(rows, "the products request").toBeDefined();
  expect(scripts.length, "the page's code was fetched on the switch").toBeGreaterThan(0);
  expect(rows?.at).toBeLessThanOrEqual(Math.min(...scripts.map((script) => script.at)));
});
