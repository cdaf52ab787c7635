import { memo } from "react";
import { DemoCompanyBanner } from "./demoCompany";
import { TopBar } from "./menus/TopBar";
import { CommandPalette } from "./palette/CommandPalette";

/**
 * What signed-in pages show above the page: the palette, the top bar and the demo banner. It is
 * drawn again when what its parts read changes (the menus among it), not with every page switch.
 */
export const ChromeTop = memo(function ChromeTop() {
  return (
    <>
      <CommandPalette />
      <TopBar />
      <DemoCompanyBanner />
    </>
  );
});
