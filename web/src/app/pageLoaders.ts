/** How a route's page module is loaded: a dynamic import and the component it exports. */
export type PageLoader = {
  load: () => Promise<Record<string, unknown>>;
  exportName: string;
};

const notBuilt: PageLoader = {
  load: () => import("../foundation/navigation/NotBuiltPage"),
  exportName: "NotBuiltPage",
};

/** Pages that exist, by route id; each loads on demand as its own chunk. */
const builtPages: Record<string, PageLoader> = {
  "/auth/login": { load: () => import("../foundation/auth/SignInPage"), exportName: "SignInPage" },
  "/auth/register": {
    load: () => import("../foundation/auth/RegisterEntryPage"),
    exportName: "RegisterEntryPage",
  },
  "/auth/register-complete": {
    load: () => import("../foundation/auth/RegisterCompletePage"),
    exportName: "RegisterCompletePage",
  },
  "/auth/verify": { load: () => import("../foundation/auth/VerifyEmailPage"), exportName: "VerifyEmailPage" },
  "/auth/confirm-sender": {
    load: () => import("../foundation/auth/ConfirmSenderPage"),
    exportName: "ConfirmSenderPage",
  },
  "/auth/accept-invite": {
    load: () => import("../foundation/auth/AcceptInvitePage"),
    exportName: "AcceptInvitePage",
  },
  "/auth/hop": { load: () => import("../foundation/auth/BrandHopPage"), exportName: "BrandHopPage" },
  "/onboarding/company": {
    load: () => import("../foundation/onboarding/CompanyOnboardingPage"),
    exportName: "CompanyOnboardingPage",
  },
  "/onboarding/verify": {
    load: () => import("../foundation/onboarding/VerifyPendingPage"),
    exportName: "VerifyPendingPage",
  },
  "/security/password-reset/": {
    load: () => import("../foundation/auth/PasswordResetRequestPage"),
    exportName: "PasswordResetRequestPage",
  },
  "/security/password-reset/$token": {
    load: () => import("../foundation/auth/PasswordResetConfirmPage"),
    exportName: "PasswordResetConfirmPage",
  },
  "/profile/": { load: () => import("../foundation/account/ProfilePage"), exportName: "ProfilePage" },
  "/profile/change-password": {
    load: () => import("../foundation/account/ChangePasswordPage"),
    exportName: "ChangePasswordPage",
  },
  "/profile/change-username": {
    load: () => import("../foundation/account/ChangeUsernamePage"),
    exportName: "ChangeUsernamePage",
  },
  "/notifications/": {
    load: () => import("../foundation/account/NotificationsPage"),
    exportName: "NotificationsPage",
  },
  "/affiliate/": { load: () => import("../foundation/account/AffiliatePage"), exportName: "AffiliatePage" },
  "/design-system/": {
    load: () => import("../foundation/designSystem/DesignSystemPage"),
    exportName: "DesignSystemPage",
  },
  "/design-system/lists": {
    load: () => import("../foundation/designSystem/DataTableDemoPage"),
    exportName: "DataTableDemoPage",
  },
  "/crm/workflows": {
    load: () => import("../accounts/workflows/WorkflowsPage"),
    exportName: "WorkflowsPage",
  },
  "/settings": {
    load: () => import("../foundation/frame/settings/SettingsFrame"),
    exportName: "SettingsFrame",
  },
};

/** The loader of a route's page; pages not built yet share the page that says so. */
export function pageLoaderFor(routeId: string): PageLoader {
  return builtPages[routeId] ?? notBuilt;
}
