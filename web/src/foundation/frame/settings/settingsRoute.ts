import { createRoute, lazyRouteComponent, redirect } from "@tanstack/react-router";
import { trimTrailingSlashes } from "../../navigation/publicPaths";
import { rootRoute } from "../rootRoute";

/** The frame of every settings page; /settings itself opens the company information. */
export const settingsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "settings",
  component: lazyRouteComponent(() => import("./SettingsFrame"), "SettingsFrame"),
  beforeLoad: ({ location }) => {
    if (trimTrailingSlashes(location.pathname) === "/settings") {
      throw redirect({ href: "/settings/company-information", replace: true });
    }
  },
});
