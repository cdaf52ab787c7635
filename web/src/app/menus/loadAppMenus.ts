import { installPaletteSearches } from "../../foundation/frame/palette/paletteSearches";
import type { AppMenus } from "../../foundation/navigation/menuRegistry";

/** The subsystems' menus and palette searches, loaded with the signed-in frame. */
export async function loadAppMenus(): Promise<AppMenus> {
  const { appMenus, appPaletteSearches } = await import("./appMenus");
  installPaletteSearches(appPaletteSearches);
  return appMenus;
}
