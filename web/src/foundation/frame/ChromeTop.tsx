import { DemoCompanyBanner } from "./demoCompany";
import { TopBar } from "./menus/TopBar";
import { CommandPalette } from "./palette/CommandPalette";

/** What signed-in pages show above the page: the palette, the top bar and the demo banner. */
export function ChromeTop() {
  return (
    <>
      <CommandPalette />
      <TopBar />
      <DemoCompanyBanner />
    </>
  );
}
