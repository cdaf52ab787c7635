import { defineConfig } from "@playwright/test";
import { join } from "node:path";
import { chromiumArgs, chromiumPath, webOrigin } from "./support/environment";

const results = process.env.RESULTS;

export default defineConfig({
  testDir: ".",
  testMatch: "**/*.spec.ts",
  outputDir: "../test-results",
  globalSetup: "./support/globalSetup.ts",
  // The local service keeps one shared state, which tests reset; one worker keeps them apart.
  workers: 1,
  fullyParallel: false,
  forbidOnly: !!process.env.CI,
  retries: 0,
  timeout: 30_000,
  expect: { timeout: 5_000 },
  reporter: results ? [["list"], ["junit", { outputFile: join(results, "web-e2e.xml") }]] : [["list"]],
  use: {
    baseURL: webOrigin,
    browserName: "chromium",
    headless: true,
    launchOptions: { executablePath: chromiumPath, args: chromiumArgs },
    trace: "off",
    screenshot: "only-on-failure",
  },
});
