import { defineConfig } from "@playwright/test";
import { availableParallelism } from "node:os";
import { join } from "node:path";
import { chromiumArgs, chromiumPath, webOrigin } from "./support/environment";

const results = process.env.RESULTS;

function defaultWorkers(cores: number): number {
  return Math.min(4, Math.max(Math.min(2, cores), Math.floor(cores / 2)));
}

export default defineConfig({
  testDir: ".",
  testMatch: "**/*.spec.ts",
  outputDir: "../test-results",
  globalSetup: "./support/globalSetup.ts",
  // Two workers on two to five cores, then one per two cores, at most four (E2E_WORKERS to
  // choose). One worker keeps about 1.2 cores busy: while its page waits for the service or
  // the runner waits on the page, the other core idles. Pinned to two cores, 48 flows took
  // 467 s with one worker and 382 s with two for 7 % more processor time, the longest test
  // 39 s of its 120 s. On 8 cores four workers bring the suite's wall time near its
  // processor time / 8. Each has its own local service and client server
  // (support/globalSetup.ts), so tests that reset the service never meet. The tests of one
  // file run in order in one worker.
  workers: Number(process.env.E2E_WORKERS) || defaultWorkers(availableParallelism()),
  fullyParallel: false,
  forbidOnly: !!process.env.CI,
  retries: 0,
  // Limits that hold on a loaded 2-core machine, where a flow of 5 s on a quiet machine took
  // up to 55 s and the designer's long flow ran past 60 s; a limit that waits longer costs
  // nothing when the page is right.
  timeout: 120_000,
  expect: { timeout: 15_000 },
  reporter: results ? [["list"], ["junit", { outputFile: join(results, "web-e2e.xml") }]] : [["list"]],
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
