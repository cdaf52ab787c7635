import { Outlet, useRouterState } from "@tanstack/react-router";
import { SettingsLayout } from "./SettingsLayout";

/** Settings pages that take the whole width, without the sidebar. */
const barePrefixes = [
  "/settings/document-design-editor",
  "/settings/email-design-editor",
  "/settings/notification-settings",
  "/settings/mailing-settings",
  "/settings/user-permissions",
  "/settings/user-statistics",
];

export function isBareSettingsPath(path: string): boolean {
  return barePrefixes.some((prefix) => path.startsWith(prefix));
}

/** The frame of /settings: the sidebar on the left, the settings page on the right. */
export function SettingsFrame() {
  const path = useRouterState({ select: (state) => state.location.pathname });
  if (isBareSettingsPath(path)) return <Outlet />;
  return (
    <SettingsLayout>
      <Outlet />
    </SettingsLayout>
  );
}
