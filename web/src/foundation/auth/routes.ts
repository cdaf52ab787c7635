import { createRoute, lazyRouteComponent, redirect } from "@tanstack/react-router";
import { rootRoute } from "../frame/rootRoute";
import { logout } from "../session/logout";
import { getToken } from "../session/tokenStorage";
import { registerCompleteSearch, registerSearch, signInSearch, tokenSearch } from "./authSearch";

const authAcceptInviteRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "auth/accept-invite",
  component: lazyRouteComponent(() => import("./AcceptInvitePage"), "AcceptInvitePage"),
  validateSearch: tokenSearch,
});
const authConfirmSenderRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "auth/confirm-sender",
  component: lazyRouteComponent(() => import("./ConfirmSenderPage"), "ConfirmSenderPage"),
  validateSearch: tokenSearch,
});
const authHopRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "auth/hop",
  component: lazyRouteComponent(() => import("./BrandHopPage"), "BrandHopPage"),
});
const authLoginRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "auth/login",
  component: lazyRouteComponent(() => import("./SignInPage"), "SignInPage"),
  validateSearch: signInSearch,
  // Decided before the page renders, so that a page remounted while sign-in moves on cannot
  // send the user anywhere else.
  beforeLoad: async ({ search }) => {
    if (search.signout !== undefined) {
      await logout();
      throw redirect({ to: "/auth/login", search: {}, replace: true });
    }
    if (getToken() !== null) throw redirect({ to: "/", replace: true });
  },
});
const authRegisterRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "auth/register",
  component: lazyRouteComponent(() => import("./RegisterEntryPage"), "RegisterEntryPage"),
  validateSearch: registerSearch,
});
const authRegisterCompleteRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "auth/register-complete",
  component: lazyRouteComponent(() => import("./RegisterCompletePage"), "RegisterCompletePage"),
  validateSearch: registerCompleteSearch,
});
const authVerifyRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "auth/verify",
  component: lazyRouteComponent(() => import("./VerifyEmailPage"), "VerifyEmailPage"),
  validateSearch: tokenSearch,
});
const securityPasswordResetRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "security/password-reset",
});
const securityPasswordResetIndexRoute = createRoute({
  getParentRoute: () => securityPasswordResetRoute,
  path: "/",
  component: lazyRouteComponent(() => import("./PasswordResetRequestPage"), "PasswordResetRequestPage"),
});
const securityPasswordResetTokenRoute = createRoute({
  getParentRoute: () => securityPasswordResetRoute,
  path: "$token",
  component: lazyRouteComponent(() => import("./PasswordResetConfirmPage"), "PasswordResetConfirmPage"),
});

/** The routes of this part below the root. */
export const routes = [
  authAcceptInviteRoute,
  authConfirmSenderRoute,
  authHopRoute,
  authLoginRoute,
  authRegisterRoute,
  authRegisterCompleteRoute,
  authVerifyRoute,
  securityPasswordResetRoute.addChildren([securityPasswordResetIndexRoute, securityPasswordResetTokenRoute]),
] as const;
