// The frame reads the menus and palette searches the app installs at start.
import { appMenus, appPaletteSearches } from "../app/menus/appMenus";
import { installPaletteSearches } from "../foundation/frame/palette/paletteSearches";
import { installMenus } from "../foundation/navigation/menuRegistry";

installMenus(appMenus);
installPaletteSearches(appPaletteSearches);
