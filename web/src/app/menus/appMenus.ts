import type { AppMenus } from "../../foundation/navigation/menuRegistry";
import { settingsMenu } from "./settingsMenu";
import { topMenus } from "./topMenus";

/** Every menu of the client, as the frame shows them. */
export const appMenus: AppMenus = { top: topMenus, settings: settingsMenu };
