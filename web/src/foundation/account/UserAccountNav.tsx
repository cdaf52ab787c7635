import { Link, useRouterState } from "@tanstack/react-router";
import { useTranslation } from "react-i18next";

type NavLink = { key: string; label: string; to: string };
type NavGroup = { name: string; links: NavLink[] };

const groups: NavGroup[] = [
  {
    name: "Account",
    links: [
      { key: "user_nav.profile", label: "Profile & preferences", to: "/profile" },
      { key: "user_nav.change_password", label: "Change password", to: "/profile/change-password" },
      { key: "user_nav.change_username", label: "Change username", to: "/profile/change-username" },
    ],
  },
  {
    name: "Notifications",
    links: [
      {
        key: "user_nav.notification_settings",
        label: "Notification settings",
        to: "/settings/notification-settings",
      },
      { key: "user_nav.mailing_settings", label: "Mailing settings", to: "/settings/mailing-settings" },
      { key: "user_nav.notifications", label: "Notifications", to: "/notifications" },
    ],
  },
  {
    name: "Security",
    links: [
      { key: "user_nav.login_history", label: "Login history", to: "/security/login-history" },
      { key: "user_nav.two_factor_auth", label: "Two-factor auth", to: "/security/two-factor-auth" },
    ],
  },
  {
    name: "More",
    links: [
      { key: "user_nav.permissions", label: "My permissions", to: "/settings/user-permissions" },
      { key: "user_nav.statistics", label: "Statistics", to: "/settings/user-statistics" },
    ],
  },
];

/** The links of the user's own account pages, grouped, beside each of those pages. */
export function UserAccountNav() {
  const { t } = useTranslation();
  const path = useRouterState({ select: (state) => state.location.pathname });
  return (
    <nav className="card settings-sidebar">
      {groups.map((group) => (
        <div className="settings-sidebar-group" key={group.name}>
          <div className="settings-sidebar-heading">
            {t(`user_nav.heading.${group.name.toLowerCase()}`, { defaultValue: group.name })}
          </div>
          <ul className="nav flex-column">
            {group.links.map((link) => (
              <li className="nav-item" key={link.to}>
                <Link
                  to={link.to}
                  activeOptions={{ exact: true }}
                  className={["settings-sidebar-link", "nav-link", path === link.to && "active"]
                    .filter(Boolean)
                    .join(" ")}
                >
                  {t(link.key, { defaultValue: link.label })}
                </Link>
              </li>
            ))}
          </ul>
        </div>
      ))}
    </nav>
  );
}
