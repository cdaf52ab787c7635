import { test as base } from "@playwright/test";

export * from "@playwright/test";

/**
 * The suite's `test`. A worker keeps one page for all its tests (the config reuses the
 * browser context, which is cleared between tests); the pointer is put back outside the
 * page before each test, as a new page has it, so nothing starts hovered.
 */
export const test = base.extend({
  page: async ({ page }, provide) => {
    await page.mouse.move(-1, -1);
    await provide(page);
  },
});
