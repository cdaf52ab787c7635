import { expect, test } from "./support/test";

// The worker's browser context is reused between tests (see playwright.config.ts). The tests of a file
// run in order in one worker: the first leaves everything a test can leave behind, the
// second finds none of it.
test.describe.configure({ mode: "default" });

test("a test leaves storage, cookies, routes, scripts, a clock and the pointer behind", async ({
  page,
  context,
}) => {
  await context.addInitScript(() => {
    (window as unknown as { leftOver: string }).leftOver = "context script";
  });
  await page.addInitScript(() => localStorage.setItem("left", "page script"));
  await page.route("**/api/v1/me", (route) => route.fulfill({ status: 418, body: "routed" }));
  await page.clock.install({ time: new Date("2001-02-03T04:05:06Z") });
  await page.goto("/");
  await context.addCookies([{ name: "left", value: "1", url: page.url() }]);
  await page.evaluate(async () => {
    sessionStorage.setItem("left", "1");
    await new Promise<void>((resolve, reject) => {
      const opened = indexedDB.open("left-over", 1);
      opened.onupgradeneeded = () => opened.result.createObjectStore("things");
      opened.onsuccess = () => {
        opened.result.close();
        resolve();
      };
      opened.onerror = () => reject(opened.error);
    });
  });
  await page.mouse.move(200, 200);
  expect(await page.evaluate(() => new Date().getUTCFullYear())).toBe(2001);
});

test("the next test finds none of it", async ({ page, context }) => {
  await page.goto("/");
  const found = await page.evaluate(async () => ({
    script: (window as unknown as { leftOver?: string }).leftOver ?? null,
    local: localStorage.getItem("left"),
    session: sessionStorage.getItem("left"),
    cookie: document.cookie,
    databases: (await indexedDB.databases()).map((database) => database.name),
    year: new Date().getUTCFullYear(),
    me: (await fetch(new URL("/api/v1/me", location.href))).status,
  }));
  expect(found).toEqual({
    script: null,
    local: null,
    session: null,
    cookie: "",
    databases: [],
    year: new Date().getUTCFullYear(),
    me: found.me,
  });
  expect(found.me).not.toBe(418);
  expect(await context.cookies()).toEqual([]);
  // A new page: no pointer left over a control by the test before, so no control is hovered
  // (the headless browser starts its pointer at the top left corner, over the page's boxes).
  expect(
    await page.evaluate(
      () =>
        [...document.querySelectorAll(":hover")].filter((element) =>
          element.matches("a, button, input, select, textarea, [role], [tabindex], [title]"),
        ).length,
    ),
  ).toBe(0);
  // Every page asks for less motion, so no smooth scroll is still moving the page at a click.
  expect(await page.evaluate(() => getComputedStyle(document.documentElement).scrollBehavior)).toBe("auto");
});
