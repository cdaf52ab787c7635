import type { TitleBarMenu, TitleBarMenuItem } from "../../desktop/titleBarMenu";
import { translate } from "../../i18n/i18n";
import type { MenuItem, SettingsGroup } from "../../navigation/menuTypes";
import type { SettingsAccess } from "../../navigation/visibility";
import type { Extension } from "../../ui/useExtensions";
import { menuHeading, menuItemLabel } from "../menus/menuLabel";
import { visibleSettingsGroups } from "../menus/settingsGroups";

/** Where a menu entry leads: a route of the client (with parameters) or a plain address. */
export type MenuTarget =
  { to: string; params?: Record<string, string>; search?: Record<string, unknown> } | { href: string };

/** The application menus of the desktop title bar: extensions, then the settings groups. */
export function signedInTitleBarMenus(
  extensions: readonly Extension[],
  settingsGroups: SettingsGroup[],
  access: SettingsAccess,
  term: string,
  go: (target: MenuTarget) => void,
): TitleBarMenu[] {
  const active = extensions.filter((extension) => extension.isActive);
  const extensionItems: TitleBarMenuItem[] = [
    ...active.map((extension): TitleBarMenuItem => ({
      kind: "item",
      id: `extension-${extension.id}`,
      label: extension.label,
      run: () =>
        go({
          to:
            extension.hasSettingsButton && extension.settingUrl
              ? extension.settingUrl
              : "/settings/extensions",
        }),
    })),
    ...(active.length > 0 ? [{ kind: "separator", id: "extensions-separator" } as const] : []),
    {
      kind: "item",
      id: "extensions-manage",
      label: translate("label.desktop_manage_extensions", "Manage Extensions…"),
      run: () => go({ to: "/settings/extensions" }),
    },
  ];
  const extensionsMenu: TitleBarMenu = {
    id: "extensions",
    label: translate("label.desktop_menu_extensions", "Extensions"),
    items: extensionItems,
  };
  const settingsMenus = visibleSettingsGroups(settingsGroups, access, {
    withoutHeadings: ["Company", "Security", "Extensions"],
  }).map((group): TitleBarMenu => ({
    id: `settings-${group.heading}`,
    label: menuHeading(group.heading),
    items: group.items.map((item: MenuItem) => ({
      kind: "item",
      id: `${group.heading}-${item.label}`,
      label: menuItemLabel(item.label, term),
      run: () =>
        go(item.to ? { to: item.to, params: item.params, search: item.search } : { href: item.href ?? "/" }),
    })),
  }));
  return [extensionsMenu, ...settingsMenus];
}
