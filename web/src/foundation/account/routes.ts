import { createRoute, lazyRouteComponent } from "@tanstack/react-router";
import { rootRoute } from "../frame/rootRoute";
import { followRedirect } from "../navigation/redirectRules";
import { accountRedirects } from "./redirects";

const affiliateIndexRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "affiliate",
  component: lazyRouteComponent(() => import("./AffiliatePage"), "AffiliatePage"),
});
const notificationsIndexRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "notifications",
  component: lazyRouteComponent(() => import("./NotificationsPage"), "NotificationsPage"),
});
const profileIndexRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "profile",
  component: lazyRouteComponent(() => import("./ProfilePage"), "ProfilePage"),
});
const profileAccountSettingsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "profile/account-settings",
  beforeLoad: followRedirect(accountRedirects["/profile/account-settings"]),
});
const profileChangePasswordRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "profile/change-password",
  component: lazyRouteComponent(() => import("./ChangePasswordPage"), "ChangePasswordPage"),
});
const profileChangeUsernameRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "profile/change-username",
  component: lazyRouteComponent(() => import("./ChangeUsernamePage"), "ChangeUsernamePage"),
});

/** The routes of this part below the root. */
export const routes = [
  affiliateIndexRoute,
  notificationsIndexRoute,
  profileIndexRoute,
  profileAccountSettingsRoute,
  profileChangePasswordRoute,
  profileChangeUsernameRoute,
] as const;
