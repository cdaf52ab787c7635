import { createRoute, lazyRouteComponent, stripSearchParams } from "@tanstack/react-router";
import { rootRoute } from "../foundation/frame/rootRoute";
import { settingsRoute } from "../foundation/frame/settings/settingsRoute";
import { followRedirect } from "../foundation/navigation/redirectRules";
import { listSearchDefaults, makeListSearchSchema } from "../foundation/table/listSearchSchema";
import { searchSchema, searchText } from "../foundation/format/searchSchema";
import { settingsRedirects } from "./redirects";

const featureRequestIndexRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "feature-request",
  component: lazyRouteComponent(() => import("./support/FeatureRequestPage"), "FeatureRequestPage"),
  validateSearch: searchSchema({ subject: searchText() }),
});
const helpdeskRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "helpdesk",
});
const helpdeskDashboardRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "helpdesk-dashboard",
  beforeLoad: followRedirect(settingsRedirects["/helpdesk-dashboard"]),
});
const helpdeskIndexRoute = createRoute({
  getParentRoute: () => helpdeskRoute,
  path: "/",
  component: lazyRouteComponent(() => import("./support/TicketsPage"), "TicketsPage"),
});
const helpdeskTicketIdRoute = createRoute({
  getParentRoute: () => helpdeskRoute,
  path: "$ticketId",
  component: lazyRouteComponent(() => import("./support/TicketPage"), "TicketPage"),
});
const helpdeskCreateRoute = createRoute({
  getParentRoute: () => helpdeskRoute,
  path: "create",
  component: lazyRouteComponent(() => import("./support/NewTicketPage"), "NewTicketPage"),
});
const practiceRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "practice",
  beforeLoad: followRedirect(settingsRedirects["/practice"]),
});
const reportIntegrationConnectorLinesTypeHeaderIdRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "report/integration-connector-lines/$type/$headerId",
  component: lazyRouteComponent(() => import("./integrations/LogLinesPage"), "LogLinesPage"),
});
const securityAccountRestrictedRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "security/account-restricted",
  component: lazyRouteComponent(() => import("./security/AccountRestrictedPage"), "AccountRestrictedPage"),
});
const securityApiKeysRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "security/api-keys",
  component: lazyRouteComponent(() => import("./security/ApiKeysPage"), "ApiKeysPage"),
});
const securityLoginHistoryRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "security/login-history",
  component: lazyRouteComponent(() => import("./security/LoginHistoryPage"), "LoginHistoryPage"),
  staticData: { listSettings: "login-history" },
  validateSearch: makeListSearchSchema({ sort: "createdOn", direction: "desc" }),
  search: { middlewares: [stripSearchParams(listSearchDefaults)] },
});
const securityTwoFactorAuthRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "security/two-factor-auth",
  component: lazyRouteComponent(() => import("./security/TwoFactorAuthPage"), "TwoFactorAuthPage"),
});
const settingsAccountantsRoute = createRoute({
  getParentRoute: () => settingsRoute,
  path: "accountants",
  component: lazyRouteComponent(() => import("./accountants/AccountantsPage"), "AccountantsPage"),
});
const settingsCompanyAccessRoute = createRoute({
  getParentRoute: () => settingsRoute,
  path: "company-access",
  beforeLoad: followRedirect(settingsRedirects["/settings/company-access"]),
});
const settingsCompanyAdministrationsRoute = createRoute({
  getParentRoute: () => settingsRoute,
  path: "company-administrations",
});
const settingsCompanyAdministrationsIndexRoute = createRoute({
  getParentRoute: () => settingsCompanyAdministrationsRoute,
  path: "/",
  component: lazyRouteComponent(() => import("./subCompanies/SubCompaniesPage"), "SubCompaniesPage"),
});
const settingsCompanyAdministrationsCreateRoute = createRoute({
  getParentRoute: () => settingsCompanyAdministrationsRoute,
  path: "create",
  component: lazyRouteComponent(() => import("./subCompanies/CreateSubCompanyPage"), "CreateSubCompanyPage"),
});
const settingsCompanyDocumentCopyRoute = createRoute({
  getParentRoute: () => settingsRoute,
  path: "company-document-copy",
  component: lazyRouteComponent(
    () => import("./companySettings/CompanySettingsPages"),
    "CompanyDocumentCopySettingsPage",
  ),
});
const settingsCompanyFinanceRoute = createRoute({
  getParentRoute: () => settingsRoute,
  path: "company-finance",
  component: lazyRouteComponent(
    () => import("./companySettings/CompanySettingsPages"),
    "CompanyFinanceSettingsPage",
  ),
});
const settingsCompanyInformationRoute = createRoute({
  getParentRoute: () => settingsRoute,
  path: "company-information",
  component: lazyRouteComponent(
    () => import("./companyInformation/CompanyInformationForm"),
    "CompanyInformationForm",
  ),
});
const settingsCompanyInvoicesRoute = createRoute({
  getParentRoute: () => settingsRoute,
  path: "company-invoices",
  component: lazyRouteComponent(
    () => import("./companyInformation/ProviderInvoicesPage"),
    "ProviderInvoicesPage",
  ),
});
const settingsCompanySecurityRoute = createRoute({
  getParentRoute: () => settingsRoute,
  path: "company-security",
  component: lazyRouteComponent(
    () => import("./companySettings/CompanySettingsPages"),
    "CompanySecuritySettingsPage",
  ),
});
const settingsCompanySettingsRoute = createRoute({
  getParentRoute: () => settingsRoute,
  path: "company-settings",
  component: lazyRouteComponent(
    () => import("./companySettings/CompanySettingsPages"),
    "CompanyGeneralSettingsPage",
  ),
});
const settingsCompanyUsersRoute = createRoute({
  getParentRoute: () => settingsRoute,
  path: "company-users",
});
const settingsCompanyUsersIndexRoute = createRoute({
  getParentRoute: () => settingsCompanyUsersRoute,
  path: "/",
  component: lazyRouteComponent(() => import("./users/CompanyUsersPage"), "CompanyUsersPage"),
});
const settingsCompanyUsersIdChangePasswordRoute = createRoute({
  getParentRoute: () => settingsCompanyUsersRoute,
  path: "$id/change-password",
  component: lazyRouteComponent(() => import("./users/ChangeUserPasswordPage"), "ChangeUserPasswordPage"),
});
const settingsCompanyUsersIdChangeUsernameRoute = createRoute({
  getParentRoute: () => settingsCompanyUsersRoute,
  path: "$id/change-username",
  component: lazyRouteComponent(() => import("./users/ChangeUsernamePage"), "ChangeUsernamePage"),
});
const settingsCompanyUsersIdEditRoute = createRoute({
  getParentRoute: () => settingsCompanyUsersRoute,
  path: "$id/edit",
  component: lazyRouteComponent(() => import("./users/EditCompanyUserPage"), "EditCompanyUserPage"),
});
const settingsCompanyUsersCreateRoute = createRoute({
  getParentRoute: () => settingsCompanyUsersRoute,
  path: "create",
  component: lazyRouteComponent(() => import("./users/CreateCompanyUserPage"), "CreateCompanyUserPage"),
});
const settingsCustomDesignRequestRoute = createRoute({
  getParentRoute: () => settingsRoute,
  path: "custom-design-request",
  component: lazyRouteComponent(
    () => import("./designRequest/CustomDesignRequestPage"),
    "CustomDesignRequestPage",
  ),
});
const settingsEmailPreferencesBccRoute = createRoute({
  getParentRoute: () => settingsRoute,
  path: "email-preferences-bcc",
  component: lazyRouteComponent(() => import("./mail/EmailCopiesPage"), "BccPreferencesPage"),
});
const settingsEmailPreferencesCcRoute = createRoute({
  getParentRoute: () => settingsRoute,
  path: "email-preferences-cc",
  component: lazyRouteComponent(() => import("./mail/EmailCopiesPage"), "CcPreferencesPage"),
});
const settingsEmailSendersRoute = createRoute({
  getParentRoute: () => settingsRoute,
  path: "email-senders",
  component: lazyRouteComponent(() => import("./mail/EmailSendersPage"), "EmailSendersPage"),
  staticData: { listSettings: "email-senders" },
  validateSearch: makeListSearchSchema({ sort: "senderFrom", direction: "asc" }),
  search: { middlewares: [stripSearchParams(listSearchDefaults)] },
});
const settingsEmailServerRoute = createRoute({
  getParentRoute: () => settingsRoute,
  path: "email-server",
  component: lazyRouteComponent(() => import("./mail/EmailServerPage"), "EmailServerPage"),
});
const settingsExtensionsRoute = createRoute({
  getParentRoute: () => settingsRoute,
  path: "extensions",
  component: lazyRouteComponent(() => import("./extensions/ExtensionsPage"), "ExtensionsPage"),
});
const settingsIntegrationLogsRoute = createRoute({
  getParentRoute: () => settingsRoute,
  path: "integration-logs",
  component: lazyRouteComponent(() => import("./integrations/IntegrationLogsPage"), "IntegrationLogsPage"),
});
const settingsIntegrationsTypeRoute = createRoute({
  getParentRoute: () => settingsRoute,
  path: "integrations/$type",
  component: lazyRouteComponent(
    () => import("./integrations/IntegrationConnectorForm"),
    "IntegrationConnectorForm",
  ),
});
const settingsMailingSettingsRoute = createRoute({
  getParentRoute: () => settingsRoute,
  path: "mailing-settings",
  component: lazyRouteComponent(() => import("./mail/MailingSettingsPage"), "MailingSettingsPage"),
});
const settingsNotificationSettingsRoute = createRoute({
  getParentRoute: () => settingsRoute,
  path: "notification-settings",
  component: lazyRouteComponent(() => import("./mail/NotificationSettingsPage"), "NotificationSettingsPage"),
});
const settingsPeppolDashboardRoute = createRoute({
  getParentRoute: () => settingsRoute,
  path: "peppol-dashboard",
  component: lazyRouteComponent(() => import("./peppol/PeppolDashboardPage"), "PeppolDashboardPage"),
});
const settingsPracticeRoute = createRoute({
  getParentRoute: () => settingsRoute,
  path: "practice",
  component: lazyRouteComponent(() => import("./practice/PracticePage"), "PracticePage"),
});
const settingsQuickConfiguratorRoute = createRoute({
  getParentRoute: () => settingsRoute,
  path: "quick-configurator",
  component: lazyRouteComponent(() => import("./quickSetup/QuickSetupPage"), "QuickSetupPage"),
});
const settingsQuickbooksMoveRoute = createRoute({
  getParentRoute: () => settingsRoute,
  path: "quickbooks-move",
  component: lazyRouteComponent(() => import("./quickbooks/QuickbooksMovePage"), "QuickbooksMovePage"),
});
const settingsStatisticsRoute = createRoute({
  getParentRoute: () => settingsRoute,
  path: "statistics",
  component: lazyRouteComponent(() => import("./statistics/CompanyStatisticsPage"), "CompanyStatisticsPage"),
});
const settingsSystemIntegrationsRoute = createRoute({
  getParentRoute: () => settingsRoute,
  path: "system-integrations",
  beforeLoad: followRedirect(settingsRedirects["/settings/system-integrations"]),
});
const settingsUserPermissionsRoute = createRoute({
  getParentRoute: () => settingsRoute,
  path: "user-permissions",
  component: lazyRouteComponent(() => import("./permissions/MyPermissionsPage"), "MyPermissionsPage"),
});
const settingsUserStatisticsRoute = createRoute({
  getParentRoute: () => settingsRoute,
  path: "user-statistics",
  component: lazyRouteComponent(() => import("./statistics/UserStatisticsPage"), "UserStatisticsPage"),
});
const tellAFriendIndexRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "tell-a-friend",
  component: lazyRouteComponent(() => import("./support/TellAFriendPage"), "TellAFriendPage"),
});

/** The routes of this part below the root. */
export const routes = [
  featureRequestIndexRoute,
  helpdeskRoute.addChildren([helpdeskIndexRoute, helpdeskTicketIdRoute, helpdeskCreateRoute]),
  helpdeskDashboardRoute,
  practiceRoute,
  reportIntegrationConnectorLinesTypeHeaderIdRoute,
  securityAccountRestrictedRoute,
  securityApiKeysRoute,
  securityLoginHistoryRoute,
  securityTwoFactorAuthRoute,
  tellAFriendIndexRoute,
] as const;

/** The routes of this part inside the settings frame. */
export const settingsFrameRoutes = [
  settingsAccountantsRoute,
  settingsCompanyAccessRoute,
  settingsCompanyAdministrationsRoute.addChildren([
    settingsCompanyAdministrationsIndexRoute,
    settingsCompanyAdministrationsCreateRoute,
  ]),
  settingsCompanyDocumentCopyRoute,
  settingsCompanyFinanceRoute,
  settingsCompanyInformationRoute,
  settingsCompanyInvoicesRoute,
  settingsCompanySecurityRoute,
  settingsCompanySettingsRoute,
  settingsCompanyUsersRoute.addChildren([
    settingsCompanyUsersIndexRoute,
    settingsCompanyUsersIdChangePasswordRoute,
    settingsCompanyUsersIdChangeUsernameRoute,
    settingsCompanyUsersIdEditRoute,
    settingsCompanyUsersCreateRoute,
  ]),
  settingsCustomDesignRequestRoute,
  settingsEmailPreferencesBccRoute,
  settingsEmailPreferencesCcRoute,
  settingsEmailSendersRoute,
  settingsEmailServerRoute,
  settingsExtensionsRoute,
  settingsIntegrationLogsRoute,
  settingsIntegrationsTypeRoute,
  settingsMailingSettingsRoute,
  settingsNotificationSettingsRoute,
  settingsPeppolDashboardRoute,
  settingsPracticeRoute,
  settingsQuickConfiguratorRoute,
  settingsQuickbooksMoveRoute,
  settingsStatisticsRoute,
  settingsSystemIntegrationsRoute,
  settingsUserPermissionsRoute,
  settingsUserStatisticsRoute,
] as const;
