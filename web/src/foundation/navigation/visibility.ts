import type { MenuColumn, MenuItem, MenuSection } from "./menuTypes";

export const adminPermission = "COMPANYADMIN.ACTIVE";

export function isMenuItemVisible(item: MenuItem, isAdmin: boolean, inDemo: boolean): boolean {
  return !item.adminOnly || isAdmin || (item.openInDemo === true && inDemo);
}

export function isMenuSectionVisible(
  section: MenuSection,
  isModuleEnabled: (module: string) => boolean,
  isSettingOn: (name: string) => boolean,
): boolean {
  if (section.module && !isModuleEnabled(section.module)) return false;
  if (section.companySetting && !isSettingOn(section.companySetting)) return false;
  return true;
}

export function isMenuColumnVisible(
  column: MenuColumn,
  isModuleEnabled: (module: string) => boolean,
): boolean {
  return !column.module || isModuleEnabled(column.module);
}

/** An entry of a panel: its regime (when it names any) and its module (when it names one) apply. */
export function isItemAvailable(
  item: MenuItem,
  regime: string,
  isModuleEnabled: (module: string) => boolean,
): boolean {
  if (item.regimes && !item.regimes.includes(regime)) return false;
  if (item.module && !isModuleEnabled(item.module)) return false;
  return true;
}

/** The columns of a mega section as a panel shows them: enabled, with their available entries, none empty. */
export function visibleColumns(
  section: MenuSection,
  regime: string,
  isModuleEnabled: (module: string) => boolean,
): MenuColumn[] {
  return (section.columns ?? [])
    .filter((column) => isMenuColumnVisible(column, isModuleEnabled))
    .map((column) => ({
      ...column,
      items: column.items.filter((item) => isItemAvailable(item, regime, isModuleEnabled)),
    }))
    .filter((column) => column.items.length > 0);
}

export type SettingsAccess = {
  isAdmin: boolean;
  inDemo: boolean;
  isModuleEnabled: (module: string) => boolean;
};

/**
 * Settings entries a user may see: allowed for the user and their module on; the
 * panels and menus also leave out entries marked hidden, the sidebar does not.
 */
export function visibleSettingsItems(
  items: MenuItem[],
  access: SettingsAccess,
  keepHidden = false,
): MenuItem[] {
  return items.filter(
    (item) =>
      (keepHidden || !item.menuHidden) &&
      isMenuItemVisible(item, access.isAdmin, access.inDemo) &&
      (!item.module || access.isModuleEnabled(item.module)),
  );
}
