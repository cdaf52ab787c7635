import "@testing-library/jest-dom/vitest";
import { cleanup, configure } from "@testing-library/react";
import { afterEach, beforeAll, vi } from "vitest";

// The test files of a worker share one page environment (creating a new one for every file
// cost most of the suite's processor time), so each file starts from a clean one: its own
// instances of the app's modules (so no module's state, cache or installed source comes over
// from the file before), empty storage and cookies, the first address, real timers and an
// empty document. The libraries under node_modules stay loaded.
vi.resetModules();
vi.useRealTimers();
if (typeof document !== "undefined") {
  localStorage.clear();
  sessionStorage.clear();
  for (const cookie of document.cookie.split(";")) {
    const name = cookie.split("=")[0]?.trim();
    if (name) document.cookie = `${name}=; expires=Thu, 01 Jan 1970 00:00:00 GMT; path=/`;
  }
  window.history.replaceState(null, "", "/");
  document.head.replaceChildren();
  document.body.replaceChildren();
  document.title = "";
  for (const attribute of [...document.documentElement.attributes]) {
    document.documentElement.removeAttribute(attribute.name);
  }
}

// findBy… and waitFor wait this long before giving up, so a loaded machine is not a failure.
configure({ asyncUtilTimeout: 5_000 });

// The frame reads the menus and palette searches the app installs at start.
const [{ appMenus, appPaletteSearches }, { installPaletteSearches }, { installMenus }] = await Promise.all([
  import("../app/menus/appMenus"),
  import("../foundation/frame/palette/paletteSearches"),
  import("../foundation/navigation/menuRegistry"),
]);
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
