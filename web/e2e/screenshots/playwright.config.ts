// Takes the install offer's screenshots of our own screens against the local service:
//   npx playwright test -c e2e/screenshots/playwright.config.ts
// (with the same API_ORIGIN and E2E_WEB_PORT as the browser flows). The pictures land in
// public/screenshots/ and are committed; the browser flows never run this.
import { defineConfig } from "@playwright/test";
import flows from "../playwright.config";

export default defineConfig({
  ...flows,
  testDir: ".",
  testMatch: "**/*.shoot.ts",
  globalSetup: "../support/globalSetup.ts",
  outputDir: "../../test-results/screenshots",
  workers: 1,
});
