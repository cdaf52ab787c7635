/** How a route's page module is loaded: a dynamic import and the component it exports. */
export type PageLoader = {
  load: () => Promise<Record<string, unknown>>;
  exportName: string;
};

const notBuilt: PageLoader = {
  load: () => import("./pages/NotBuiltPage"),
  exportName: "NotBuiltPage",
};

/** Pages that exist, by route id; each loads on demand as its own chunk. */
const builtPages: Record<string, PageLoader> = {
  "/auth/login": { load: () => import("../session/SignInPage"), exportName: "SignInPage" },
  "/auth/register": { load: () => import("../session/RegisterEntryPage"), exportName: "RegisterEntryPage" },
  "/auth/register-complete": {
    load: () => import("../session/RegisterCompletePage"),
    exportName: "RegisterCompletePage",
  },
  "/auth/verify": { load: () => import("../session/VerifyEmailPage"), exportName: "VerifyEmailPage" },
  "/auth/confirm-sender": {
    load: () => import("../session/ConfirmSenderPage"),
    exportName: "ConfirmSenderPage",
  },
  "/auth/accept-invite": {
    load: () => import("../session/AcceptInvitePage"),
    exportName: "AcceptInvitePage",
  },
  "/auth/hop": { load: () => import("../session/BrandHopPage"), exportName: "BrandHopPage" },
  "/onboarding/company": {
    load: () => import("../session/CompanyOnboardingPage"),
    exportName: "CompanyOnboardingPage",
  },
  "/onboarding/verify": {
    load: () => import("../session/VerifyPendingPage"),
    exportName: "VerifyPendingPage",
  },
  "/security/password-reset/": {
    load: () => import("../pages/PasswordResetRequestPage"),
    exportName: "PasswordResetRequestPage",
  },
  "/security/password-reset/$token": {
    load: () => import("../pages/PasswordResetConfirmPage"),
    exportName: "PasswordResetConfirmPage",
  },
  "/profile/": { load: () => import("../pages/account/ProfilePage"), exportName: "ProfilePage" },
  "/profile/change-password": {
    load: () => import("../pages/account/ChangePasswordPage"),
    exportName: "ChangePasswordPage",
  },
  "/profile/change-username": {
    load: () => import("../pages/account/ChangeUsernamePage"),
    exportName: "ChangeUsernamePage",
  },
  "/notifications/": {
    load: () => import("../pages/account/NotificationsPage"),
    exportName: "NotificationsPage",
  },
  "/affiliate/": { load: () => import("../pages/account/AffiliatePage"), exportName: "AffiliatePage" },
  "/design-system/": { load: () => import("../pages/DesignSystemPage"), exportName: "DesignSystemPage" },
  "/design-system/lists": {
    load: () => import("../table/DataTableDemoPage"),
    exportName: "DataTableDemoPage",
  },
  "/settings": { load: () => import("./pages/SettingsFrame"), exportName: "SettingsFrame" },
};

/** The loader of a route's page; pages not built yet share the page that says so. */
export function pageLoaderFor(routeId: string): PageLoader {
  return builtPages[routeId] ?? notBuilt;
}
