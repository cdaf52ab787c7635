import "@testing-library/jest-dom/vitest";
import { cleanup, configure } from "@testing-library/react";
import { afterEach, beforeAll } from "vitest";
import { appMenus } from "../app/menus/appMenus";
import { installMenus } from "../foundation/navigation/menuRegistry";

// findBy… and waitFor wait this long before giving up, so a loaded machine is not a failure.
configure({ asyncUtilTimeout: 5_000 });

// The frame reads the menus the app installs at start.
installMenus(appMenus);

// Service requests read the session the entry module installs. Installed once the test
// file's own imports ran, so that environment stubs and mocks they set up apply to it.
beforeAll(async () => {
  await import("../foundation/session/installSession");
});

afterEach(() => {
  cleanup();
});
