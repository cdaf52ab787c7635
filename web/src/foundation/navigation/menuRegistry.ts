import type { MenuSection, SettingsGroup } from "./menuTypes";

/** The menus the frame shows; the app installs them from the subsystems' menus before rendering. */
export type AppMenus = {
  top: MenuSection[];
  settings: SettingsGroup[];
};

let installed: AppMenus = { top: [], settings: [] };

export function installMenus(menus: AppMenus): void {
  installed = menus;
}

export function topMenus(): MenuSection[] {
  return installed.top;
}

export function settingsMenu(): SettingsGroup[] {
  return installed.settings;
}

const accountGroupHeadings = new Set(["Company", "Security"]);

/** The settings groups the user menu shows instead of the settings panel. */
export function isAccountMenuGroup(group: SettingsGroup): boolean {
  return accountGroupHeadings.has(group.heading);
}
