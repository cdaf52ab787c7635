import { accountSearch } from "../../accounts/palette";
import { documentSearch } from "../../documents/palette";
import type { PaletteSearch } from "../../foundation/frame/palette/paletteSearches";
import type { AppMenus } from "../../foundation/navigation/menuRegistry";
import { productSearch } from "../../products/palette";
import { settingsMenu } from "./settingsMenu";
import { topMenus } from "./topMenus";

/** Every menu of the client, as the frame shows them. */
export const appMenus: AppMenus = { top: topMenus, settings: settingsMenu };

/** The palette's record searches, in the order of their groups. */
export const appPaletteSearches: PaletteSearch[] = [documentSearch, accountSearch, productSearch];
