import { afterEach, beforeAll } from "vitest";

// Files that draw (a page environment) get the page helpers and the app's menus. Logic files
// run without a page and skip both: loading them cost each file more than most files' own
// tests. A logic file that reads the menus installs them itself (./installAppMenus).
if (typeof document !== "undefined") {
  await import("@testing-library/jest-dom/vitest");
  const { cleanup, configure } = await import("@testing-library/react");
  // findBy… and waitFor wait this long before giving up, so a loaded machine is not a failure.
  configure({ asyncUtilTimeout: 5_000 });
  await import("./installAppMenus");
  afterEach(() => {
    cleanup();
  });
}

// Service requests read the session the entry module installs. Installed once the test
// file's own imports ran, so that environment stubs and mocks they set up apply to it.
beforeAll(async () => {
  await import("../foundation/session/installSession");
});
