import type { SettingsGroup } from "../../navigation/menuTypes";
import { isAccountMenuGroup } from "../../navigation/menuRegistry";
import { visibleSettingsItems, type SettingsAccess } from "../../navigation/visibility";

export type SettingsGroupFilter = {
  /** Leave out the groups that the user menu shows. */
  withoutAccountGroups?: boolean;
  /** Leave out these groups by heading. */
  withoutHeadings?: readonly string[];
  /** Keep entries marked hidden (the sidebar lists them). */
  keepHidden?: boolean;
};

/**
 * The settings groups a user sees of `groups` (a component's from `useMenus`): module on, allowed
 * entries only, no empty group.
 */
export function visibleSettingsGroups(
  groups: SettingsGroup[],
  access: SettingsAccess,
  filter: SettingsGroupFilter = {},
): SettingsGroup[] {
  return groups
    .filter((group) => !(filter.withoutAccountGroups && isAccountMenuGroup(group)))
    .filter((group) => !filter.withoutHeadings?.includes(group.heading))
    .filter((group) => !group.module || access.isModuleEnabled(group.module))
    .map((group) => ({ ...group, items: visibleSettingsItems(group.items, access, filter.keepHidden) }))
    .filter((group) => group.items.length > 0);
}
