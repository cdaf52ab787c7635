import { useSyncExternalStore } from "react";
import type { MenuSection, SettingsGroup } from "./menuTypes";

/** The menus the frame shows; the app installs them from the subsystems' menus. */
export type AppMenus = {
  top: MenuSection[];
  settings: SettingsGroup[];
};

let installed: AppMenus = { top: [], settings: [] };
let loader: (() => Promise<AppMenus>) | null = null;
let loading: Promise<void> | null = null;
const listeners = new Set<() => void>();

export function installMenus(menus: AppMenus): void {
  installed = menus;
  for (const listener of listeners) listener();
}

/**
 * How the menus load: the app hands over a loader so that they arrive with the
 * signed-in frame instead of with the sign-in page.
 */
export function installMenuLoader(load: () => Promise<AppMenus>): void {
  loader = load;
  loading = null;
}

/** Loads the menus once; a failed load is tried again on the next call. */
export function loadMenus(): Promise<void> {
  if (loading === null) {
    const load = loader;
    loading =
      load === null
        ? Promise.resolve()
        : load().then(installMenus, (error: unknown) => {
            loading = null;
            throw error;
          });
  }
  return loading;
}

/** Calls `listener` whenever other menus are installed; returns the unsubscribe. */
function subscribeMenus(listener: () => void): () => void {
  listeners.add(listener);
  return () => listeners.delete(listener);
}

/**
 * The installed menus, for a component that draws from them: it is drawn again when other menus
 * are installed, whatever its parents do.
 */
export function useMenus(): AppMenus {
  return useSyncExternalStore(subscribeMenus, () => installed);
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
