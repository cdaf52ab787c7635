import { expect, test } from "./support/test";

const agents = {
  Windows:
    "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/130.0 Safari/537.36",
  macOS:
    "Mozilla/5.0 (Macintosh; Intel Mac OS X 14_4) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.4 Safari/605.1.15",
  Android:
    "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/130.0 Mobile Safari/537.36",
};

const cases = [
  {
    title: "in the desktop app on Windows the client adds its title bar",
    agent: agents.Windows,
    shell: true,
    bar: true,
  },
  {
    title: "in the desktop app on macOS the system frame stays",
    agent: agents.macOS,
    shell: true,
    bar: false,
  },
  {
    title: "in the desktop app on Android the system frame stays",
    agent: agents.Android,
    shell: true,
    bar: false,
  },
  {
    title: "in a browser on Windows there is no client title bar",
    agent: agents.Windows,
    shell: false,
    bar: false,
  },
];

for (const { title, agent, shell, bar } of cases) {
  test(title, async ({ browser }) => {
    const context = await browser.newContext({ userAgent: agent });
    try {
      const page = await context.newPage();
      if (shell) {
        await page.addInitScript(() => {
          window.__KESTRANE_SHELL__ = true;
        });
      }
      // What the page looked like when the mount arrived: it must come before the first render.
      await page.addInitScript(() => {
        new MutationObserver((changes, observer) => {
          const mount = document.getElementById("app-titlebar");
          if (!mount || !changes.some((change) => [...change.addedNodes].includes(mount))) return;
          observer.disconnect();
          Object.assign(window, {
            __mountArrival: {
              empty: mount.childNodes.length === 0,
              rootEmpty: document.getElementById("root")?.childNodes.length === 0,
            },
          });
        }).observe(document, { childList: true, subtree: true });
      });
      await page.goto("/");
      await expect(page.getByRole("heading", { level: 1 })).toBeVisible();
      expect(await page.evaluate(() => document.documentElement.classList.contains("has-titlebar"))).toBe(
        bar,
      );
      // The mount is first in the body; the client renders its title bar into it.
      await expect
        .poll(() =>
          page.evaluate(() => {
            const element = document.body.firstElementChild;
            return element
              ? { id: element.id, titleBar: element.querySelector(".qv-titlebar") !== null }
              : null;
          }),
        )
        .toEqual(bar ? { id: "app-titlebar", titleBar: true } : { id: "root", titleBar: false });
      expect(
        await page.evaluate(() => (window as unknown as { __mountArrival?: unknown }).__mountArrival),
      ).toEqual(bar ? { empty: true, rootEmpty: true } : undefined);
    } finally {
      await context.close();
    }
  });
}
