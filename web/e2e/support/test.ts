import { test as base } from "@playwright/test";

export * from "@playwright/test";

/**
 * The suite's `test`. A worker keeps its browser context for all its tests (the config
 * reuses it, and the runner clears it between tests), but each test gets a page of its
 * own: a page the test before handed a phone or mail link to the system can hold the
 * browser's hidden "open this with…" prompt, which swallows the next clicks.
 */
export const test = base.extend({
  page: async ({ page, context }, provide) => {
    const fresh = await context.newPage();
    await page.close();
    await provide(fresh);
  },
});
