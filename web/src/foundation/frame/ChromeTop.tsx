import { memo, useSyncExternalStore } from "react";
import { subscribeMenus, topMenus } from "../navigation/menuRegistry";
import { DemoCompanyBanner } from "./demoCompany";
import { TopBar } from "./menus/TopBar";
import { CommandPalette } from "./palette/CommandPalette";

/**
 * What signed-in pages show above the page: the palette, the top bar and the demo banner. It is
 * drawn again when the menus or what its parts read change, not with every page switch.
 */
export const ChromeTop = memo(function ChromeTop() {
  // The bar and the palette read the menus as they draw.
  useSyncExternalStore(subscribeMenus, topMenus);
  return (
    <>
      <CommandPalette />
      <TopBar />
      <DemoCompanyBanner />
    </>
  );
});
