import { test as base } from "@playwright/test";

export * from "@playwright/test";

/**
 * The suite's `test`. A worker keeps its browser context for all its tests (the config
 * reuses it, and the runner clears it between tests), but each test gets a page of its
 * own: a page the test before handed a phone or mail link to the system can hold the
 * browser's hidden "open this with…" prompt, which swallows the next clicks.
 */
export const test = base.extend<{ workerProcess: null }>({
  page: async ({ page, context }, provide) => {
    const fresh = await context.newPage();
    await page.close();
    await provide(fresh);
  },
  // With the processor report on (support/processorReporter.ts), each test names the
  // worker process that ran it, whose processor time the report reads.
  workerProcess: [
    // eslint-disable-next-line no-empty-pattern -- the runner reads the fixtures a function takes from this pattern
    async ({}, provide, testInfo) => {
      if (process.env.E2E_PROCESSOR_REPORT) {
        testInfo.annotations.push({ type: "worker-process", description: String(process.pid) });
      }
      await provide(null);
    },
    { auto: true },
  ],
});
