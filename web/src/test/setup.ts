import "@testing-library/jest-dom/vitest";
import { cleanup, configure } from "@testing-library/react";
import { afterEach, beforeAll } from "vitest";
import { appMenus, appPaletteSearches } from "../app/menus/appMenus";
import { installPaletteSearches } from "../foundation/frame/palette/paletteSearches";
import { installMenus } from "../foundation/navigation/menuRegistry";

// findBy… and waitFor wait this long before giving up, so a loaded machine is not a failure.
configure({ asyncUtilTimeout: 5_000 });

// The frame reads the menus and palette searches the app installs at start.
installMenus(appMenus);
installPaletteSearches(appPaletteSearches);

// Service requests read the session the entry module installs. Installed once the test
// file's own imports ran, so that environment stubs and mocks they set up apply to it.
beforeAll(async () => {
  await import("../foundation/session/installSession");
});

afterEach(() => {
  cleanup();
});
