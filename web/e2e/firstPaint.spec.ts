import { expect, test, type Page } from "./support/test";
import { keepSession, signInThroughService } from "./support/clientHarness";
import { apiOrigin } from "./support/environment";

type Modes = { theme: string | null; privacy: string | null; density: string | null; rootEmpty: boolean };

type Setup = { stored: Record<string, string>; storage: "usable" | "broken" };

// Opens the host page and records the root element's display attributes at the
// moment the body starts (head scripts have run, the deferred client module has
// not) and at the first frame.
async function openRecorded(page: Page, setup: Setup) {
  await page.addInitScript(({ stored, storage }) => {
    if (storage === "broken") {
      Object.defineProperty(window, "localStorage", {
        get() {
          throw new DOMException("storage is disabled", "SecurityError");
        },
      });
    } else {
      window.localStorage.clear();
      for (const [key, value] of Object.entries(stored)) window.localStorage.setItem(key, value);
    }
    const read = () => {
      const root = document.documentElement;
      return {
        theme: root.getAttribute("data-bs-theme"),
        privacy: root.getAttribute("data-privacy"),
        density: root.getAttribute("data-density"),
        rootEmpty: (document.getElementById("root")?.childElementCount ?? 0) === 0,
      };
    };
    const seen = window as unknown as { __atBody?: unknown; __atFirstFrame?: unknown };
    const observer = new MutationObserver(() => {
      if (document.body && seen.__atBody === undefined) {
        seen.__atBody = read();
        observer.disconnect();
      }
    });
    observer.observe(document, { childList: true, subtree: true });
    requestAnimationFrame(() => {
      seen.__atFirstFrame = read();
    });
  }, setup);
  await page.goto("/");
  await page.waitForFunction(() => "__atFirstFrame" in window);
  return page.evaluate(() => {
    const seen = window as unknown as { __atBody: Modes; __atFirstFrame: Modes };
    return { atBody: seen.__atBody, atFirstFrame: seen.__atFirstFrame };
  });
}

const cases: Array<{
  title: string;
  stored: Record<string, string>;
  colorScheme: "light" | "dark";
  expected: Omit<Modes, "rootEmpty">;
}> = [
  {
    title: "stored dark theme, privacy on, large density",
    stored: { "qv-theme": "dark", "qv-privacy": "on", "qv-density": "large" },
    colorScheme: "light",
    expected: { theme: "dark", privacy: "on", density: "large" },
  },
  {
    title: "stored light theme wins over a dark system",
    stored: { "qv-theme": "light", "qv-privacy": "off", "qv-density": "compact" },
    colorScheme: "dark",
    expected: { theme: "light", privacy: "off", density: "compact" },
  },
  {
    title: "no stored theme on a dark system",
    stored: {},
    colorScheme: "dark",
    expected: { theme: "dark", privacy: "off", density: "normal" },
  },
  {
    title: "no stored theme on a light system",
    stored: {},
    colorScheme: "light",
    expected: { theme: "light", privacy: "off", density: "normal" },
  },
  {
    title: "unknown density and privacy values",
    stored: { "qv-density": "huge", "qv-privacy": "yes", "qv-theme": "sepia" },
    colorScheme: "dark",
    expected: { theme: "light", privacy: "off", density: "normal" },
  },
];

test.describe("display modes before first paint", () => {
  for (const { title, stored, colorScheme, expected } of cases) {
    test(title, async ({ page }) => {
      await page.emulateMedia({ colorScheme });
      const { atBody, atFirstFrame } = await openRecorded(page, { stored, storage: "usable" });
      expect(atBody).toEqual({ ...expected, rootEmpty: true });
      expect(atFirstFrame).toMatchObject(expected);
    });
  }

  test("unreadable storage leaves the attributes unset and the page still starts", async ({ page }) => {
    const { atBody } = await openRecorded(page, { stored: {}, storage: "broken" });
    expect(atBody).toEqual({ theme: null, privacy: null, density: null, rootEmpty: true });
    await expect(page.getByRole("heading", { level: 1 })).toBeVisible();
  });
});

test.describe("a slow first load", () => {
  // Every frame from the first until the list shows its rows is either the loading notice
  // (the spinner of the empty mount point, the busy notice) or the table's placeholder rows.
  for (const latency of [1000, 3000]) {
    test(`with ${latency} ms answers, the list page shows a loading state from the first frame`, async ({
      page,
      request,
    }) => {
      test.setTimeout(60_000);
      const tokens = await signInThroughService(request);
      await keepSession(page, tokens);
      await page.addInitScript(() => {
        const frames: Array<{ at: number; state: string }> = [];
        const state = () => {
          const root = document.getElementById("root");
          if (root === null || !document.body) return "no body";
          if (document.querySelector(".qv-table tbody tr:not(.qv-table__placeholder)")) return "rows";
          if (root.childElementCount === 0) {
            const spinner = getComputedStyle(root, "::before");
            return spinner.content !== "none" && spinner.animationName !== "none" ? "loading" : "blank";
          }
          if (document.querySelector("[role='status'][aria-busy='true'], .qv-skeleton")) return "loading";
          return "blank";
        };
        const sample = () => {
          const now = state();
          if (frames.at(-1)?.state !== now) frames.push({ at: Math.round(performance.now()), state: now });
          if (now !== "rows") requestAnimationFrame(sample);
        };
        requestAnimationFrame(sample);
        (window as unknown as { __frames: typeof frames }).__frames = frames;
      });
      await page.route(`${apiOrigin}/api/**`, async (route) => {
        await new Promise((resolve) => setTimeout(resolve, latency));
        await route.continue();
      });
      await page.goto("/design-system/lists", { waitUntil: "commit" });
      await expect(page.locator(".qv-table tbody tr:not(.qv-table__placeholder)").first()).toBeVisible({
        timeout: 40_000,
      });
      const frames = await page.evaluate(
        () => (window as unknown as { __frames: Array<{ at: number; state: string }> }).__frames,
      );
      const seen = frames.map((frame) => frame.state).filter((state) => state !== "no body");
      expect(seen, JSON.stringify(frames)).not.toContain("blank");
      expect(seen.at(0)).toBe("loading");
      expect(seen.at(-1)).toBe("rows");
    });
  }
});
