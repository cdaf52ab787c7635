import { defineConfig } from "@playwright/test";
import { availableParallelism } from "node:os";
import { join } from "node:path";
import { chromiumArgs, chromiumPath, webOrigin } from "./support/environment";

const results = process.env.RESULTS;

function defaultWorkers(cores: number): number {
  return Math.min(6, Math.max(2, cores));
}

export default defineConfig({
  testDir: ".",
  testMatch: "**/*.spec.ts",
  outputDir: "../test-results",
  globalSetup: "./support/globalSetup.ts",
  // One worker per core, at least two and at most six (E2E_WORKERS to choose). A worker
  // mostly waits: for the service, for the page, for a timer. Pinned to two cores, the whole
  // suite with one worker kept 0.45 cores busy (1,864 processor-seconds in 69 minutes), and
  // on 8 cores four workers used 1.4 cores (1,925 in 23 minutes); 48 flows on two busy cores
  // took 467 s with one worker and 382 s with two, the longest test 39 s of its 120 s. Each
  // worker has its own local service and client server (support/globalSetup.ts), so tests
  // that reset the service never meet. The tests of one file run in order in one worker.
  workers: Number(process.env.E2E_WORKERS) || defaultWorkers(availableParallelism()),
  fullyParallel: false,
  forbidOnly: !!process.env.CI,
  retries: 0,
  // Limits that hold on a loaded 2-core machine, where a flow of 5 s on a quiet machine took
  // up to 55 s and the designer's long flow ran past 60 s; a limit that waits longer costs
  // nothing when the page is right. A first load of the document editor under such load took
  // more than 15 s.
  timeout: 120_000,
  expect: { timeout: 30_000 },
  // E2E_PROCESSOR_REPORT=<file> adds the processor time of each spec file (support/processorReporter.ts).
  reporter: [
    ["list"],
    ...(results ? [["junit", { outputFile: join(results, "web-e2e.xml") }] as const] : []),
    ...(process.env.E2E_PROCESSOR_REPORT ? [["./support/processorReporter.ts"] as const] : []),
  ],
  use: {
    baseURL: webOrigin,
    browserName: "chromium",
    headless: true,
    launchOptions: { executablePath: chromiumPath, args: chromiumArgs },
    trace: "off",
    // Scrolls are instant, as for a user who asks for less motion: the style sheet scrolls
    // smoothly otherwise (`:root { scroll-behavior: smooth }`), so that focusing a field below
    // the fold (every fill does) starts a scroll that can still be moving the page when the
    // next click presses; the document editor's sticky toolbar then moved from under the
    // pointer between the press on Save and its release, and the click never came.
    reducedMotion: "reduce",
    // A worker keeps its browser context from test to test (a new context per test cost
    // about two thirds more processor time); Playwright clears it between tests: storage,
    // cookies, cache, routes, init scripts, clock, pages. isolation.spec.ts checks that;
    // support/test.ts gives each test a new page.
    reuseContext: true,
    screenshot: "only-on-failure",
  },
});
