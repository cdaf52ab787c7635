import "@testing-library/jest-dom/vitest";
import { cleanup } from "@testing-library/react";
import { afterEach } from "vitest";
import { appMenus } from "../app/menus/appMenus";
import { installMenus } from "../foundation/navigation/menuRegistry";

// The frame reads the menus the app installs at start.
installMenus(appMenus);

afterEach(() => {
  cleanup();
});
