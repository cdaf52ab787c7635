import { Link, useRouterState } from "@tanstack/react-router";
import { useTaxTerm } from "../../format/taxTerm";
import { useMenus } from "../../navigation/menuRegistry";
import { adminPermission } from "../../navigation/visibility";
import { menuHeading, menuItemLabel } from "../menus/menuLabel";
import { visibleSettingsGroups } from "../menus/settingsGroups";
import { useModules } from "../useModules";
import { usePermissions } from "../usePermissions";

/** Every settings group the user may see, as a card of links beside the settings pages. */
export function SettingsSidebar() {
  const { isEnabled } = useModules();
  const { can, inDemo } = usePermissions();
  const { term } = useTaxTerm();
  const path = useRouterState({ select: (state) => state.location.pathname });
  const groups = visibleSettingsGroups(
    useMenus().settings,
    { isAdmin: can(adminPermission), inDemo, isModuleEnabled: isEnabled },
    { keepHidden: true },
  );
  return (
    <nav className="card settings-sidebar">
      {groups.map((group) => (
        <div className="settings-sidebar-group" key={group.heading}>
          <div className="settings-sidebar-heading">{menuHeading(group.heading)}</div>
          <ul className="nav flex-column">
            {group.items.map((item) => (
              <li className="nav-item" key={item.label}>
                <Link
                  to={item.to ?? "/settings"}
                  className={["settings-sidebar-link", "nav-link", path === item.to && "active"]
                    .filter(Boolean)
                    .join(" ")}
                >
                  {item.icon && <i className={`fa-solid fa-fw ${item.icon}`} aria-hidden="true" />}
                  <span>{menuItemLabel(item.label, term)}</span>
                </Link>
              </li>
            ))}
          </ul>
        </div>
      ))}
    </nav>
  );
}
