import { createRoute, lazyRouteComponent, stripSearchParams } from "@tanstack/react-router";
import { rootRoute } from "../foundation/frame/rootRoute";
import { settingsRoute } from "../foundation/frame/settings/settingsRoute";
import { followRedirect } from "../foundation/navigation/redirectRules";
import { startFromModule } from "../foundation/navigation/startData";
import {
  createRouteSearch,
  documentEditSearch,
  documentListSearch,
  emailSettingsDefaults,
  emailSettingsSearch,
  importSearch,
  reminderTermsSearch,
  termsListDefaults,
  termsListSearch,
} from "./documentSearch";
import { documentTypeParams, refuseUnknownDocumentType } from "./documentTypeParams";
import { documentListPageKey } from "./list/documentListRequest";
import { documentsRedirects } from "./redirects";
import { slugToDocumentType } from "../shared/documents/documentTypes";
import { listSearchDefaults } from "../foundation/table/listSearchSchema";

const documentsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "documents",
});
const documentsIndexRoute = createRoute({
  getParentRoute: () => documentsRoute,
  path: "/",
  beforeLoad: followRedirect(documentsRedirects["/documents/"]),
});
const documentsIdEditRoute = createRoute({
  getParentRoute: () => documentsRoute,
  path: "$id/edit",
  beforeLoad: followRedirect(documentsRedirects["/documents/$id/edit"]),
});
const documentsTypeIndexRoute = createRoute({
  getParentRoute: () => documentsRoute,
  path: "$type",
  component: lazyRouteComponent(() => import("./list/DocumentList"), "DocumentList"),
  validateSearch: documentListSearch,
  search: { middlewares: [stripSearchParams(listSearchDefaults)] },
  params: documentTypeParams<{ type: string }>(),
  beforeLoad: refuseUnknownDocumentType,
  staticData: {
    listSettings: ({ type }) => documentListPageKey(slugToDocumentType(type ?? "")),
    ...startFromModule(
      () => import("./list/documentListStart"),
      (start, search, { type }) => start.startDocumentList(type ?? "", search),
    ),
  },
});
const documentsTypeCreateRoute = createRoute({
  getParentRoute: () => documentsRoute,
  path: "$type/create",
  component: lazyRouteComponent(() => import("./create/DocumentCreatePage"), "DocumentCreatePage"),
  validateSearch: createRouteSearch,
  params: documentTypeParams<{ type: string }>(),
  beforeLoad: refuseUnknownDocumentType,
});
const documentsTypeEditIdRoute = createRoute({
  getParentRoute: () => documentsRoute,
  path: "$type/edit/$id",
  component: lazyRouteComponent(() => import("./editor/page/DocumentEditPage"), "DocumentEditPage"),
  validateSearch: documentEditSearch,
  params: documentTypeParams<{ type: string; id: string }>(),
  beforeLoad: refuseUnknownDocumentType,
});
const documentsCreateRoute = createRoute({
  getParentRoute: () => documentsRoute,
  path: "create",
  beforeLoad: followRedirect(documentsRedirects["/documents/create"]),
});
const importTypeRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "import/$type",
  component: lazyRouteComponent(() => import("./import/ImportRoutePage"), "ImportRoutePage"),
  validateSearch: importSearch,
});
const reminderQueueRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "reminder-queue",
  component: lazyRouteComponent(() => import("./reminders/ReminderQueuePage"), "ReminderQueuePage"),
});
const settingsDeliveryTermsRoute = createRoute({
  getParentRoute: () => settingsRoute,
  path: "delivery-terms",
});
const settingsDeliveryTermsIndexRoute = createRoute({
  getParentRoute: () => settingsDeliveryTermsRoute,
  path: "/",
  component: lazyRouteComponent(() => import("./settings/terms/termListRoutes"), "DeliveryTermsPage"),
  staticData: { listSettings: "delivery-terms" },
  validateSearch: termsListSearch,
  search: { middlewares: [stripSearchParams(termsListDefaults)] },
});
const settingsDeliveryTermsIdEditRoute = createRoute({
  getParentRoute: () => settingsDeliveryTermsRoute,
  path: "$id/edit",
  component: lazyRouteComponent(() => import("./settings/terms/termFormRoutes"), "DeliveryTermEditPage"),
});
const settingsDeliveryTermsCreateRoute = createRoute({
  getParentRoute: () => settingsDeliveryTermsRoute,
  path: "create",
  component: lazyRouteComponent(() => import("./settings/terms/termFormRoutes"), "DeliveryTermCreatePage"),
});
const settingsDocumentReminderTermsRoute = createRoute({
  getParentRoute: () => settingsRoute,
  path: "document-reminder-terms",
});
const settingsDocumentReminderTermsIndexRoute = createRoute({
  getParentRoute: () => settingsDocumentReminderTermsRoute,
  path: "/",
  component: lazyRouteComponent(() => import("./settings/reminders/ReminderTermsPage"), "ReminderTermsPage"),
  validateSearch: reminderTermsSearch,
});
const settingsDocumentTermsRoute = createRoute({
  getParentRoute: () => settingsRoute,
  path: "document-terms",
});
const settingsDocumentTermsIndexRoute = createRoute({
  getParentRoute: () => settingsDocumentTermsRoute,
  path: "/",
  component: lazyRouteComponent(() => import("./settings/terms/termListRoutes"), "DocumentTermsPage"),
  staticData: { listSettings: "document-terms" },
  validateSearch: termsListSearch,
  search: { middlewares: [stripSearchParams(termsListDefaults)] },
});
const settingsDocumentTermsIdEditRoute = createRoute({
  getParentRoute: () => settingsDocumentTermsRoute,
  path: "$id/edit",
  component: lazyRouteComponent(() => import("./settings/terms/termFormRoutes"), "DocumentTermEditPage"),
});
const settingsDocumentTermsCreateRoute = createRoute({
  getParentRoute: () => settingsDocumentTermsRoute,
  path: "create",
  component: lazyRouteComponent(() => import("./settings/terms/termFormRoutes"), "DocumentTermCreatePage"),
});
const settingsEmailSettingsRoute = createRoute({
  getParentRoute: () => settingsRoute,
  path: "email-settings",
});
const settingsEmailSettingsIndexRoute = createRoute({
  getParentRoute: () => settingsEmailSettingsRoute,
  path: "/",
  component: lazyRouteComponent(() => import("./settings/email/EmailSettingsPage"), "EmailSettingsPage"),
  staticData: { listSettings: "email-settings" },
  validateSearch: emailSettingsSearch,
  search: { middlewares: [stripSearchParams(emailSettingsDefaults)] },
});
const settingsPaymentTermsRoute = createRoute({
  getParentRoute: () => settingsRoute,
  path: "payment-terms",
});
const settingsPaymentTermsIndexRoute = createRoute({
  getParentRoute: () => settingsPaymentTermsRoute,
  path: "/",
  component: lazyRouteComponent(() => import("./settings/terms/termListRoutes"), "PaymentTermsPage"),
  staticData: { listSettings: "payment-terms" },
  validateSearch: termsListSearch,
  search: { middlewares: [stripSearchParams(termsListDefaults)] },
});
const settingsPaymentTermsIdEditRoute = createRoute({
  getParentRoute: () => settingsPaymentTermsRoute,
  path: "$id/edit",
  component: lazyRouteComponent(() => import("./settings/terms/termFormRoutes"), "PaymentTermEditPage"),
});
const settingsPaymentTermsCreateRoute = createRoute({
  getParentRoute: () => settingsPaymentTermsRoute,
  path: "create",
  component: lazyRouteComponent(() => import("./settings/terms/termFormRoutes"), "PaymentTermCreatePage"),
});
const settingsSequenceNumbersRoute = createRoute({
  getParentRoute: () => settingsRoute,
  path: "sequence-numbers",
});
const settingsSequenceNumbersIndexRoute = createRoute({
  getParentRoute: () => settingsSequenceNumbersRoute,
  path: "/",
  component: lazyRouteComponent(() => import("./settings/records/listPages"), "SequenceNumbersPage"),
});
const settingsSequenceNumbersIdEditRoute = createRoute({
  getParentRoute: () => settingsSequenceNumbersRoute,
  path: "$id/edit",
  component: lazyRouteComponent(() => import("./settings/records/formPages"), "SequenceNumberEditPage"),
});
const settingsSequenceNumbersCreateRoute = createRoute({
  getParentRoute: () => settingsSequenceNumbersRoute,
  path: "create",
  component: lazyRouteComponent(() => import("./settings/records/formPages"), "SequenceNumberCreatePage"),
});
const settingsUnitsRoute = createRoute({
  getParentRoute: () => settingsRoute,
  path: "units",
});
const settingsUnitsIndexRoute = createRoute({
  getParentRoute: () => settingsUnitsRoute,
  path: "/",
  component: lazyRouteComponent(() => import("./settings/records/listPages"), "UnitsPage"),
});
const settingsUnitsIdEditRoute = createRoute({
  getParentRoute: () => settingsUnitsRoute,
  path: "$id/edit",
  component: lazyRouteComponent(() => import("./settings/records/formPages"), "UnitEditPage"),
});
const settingsUnitsCreateRoute = createRoute({
  getParentRoute: () => settingsUnitsRoute,
  path: "create",
  component: lazyRouteComponent(() => import("./settings/records/formPages"), "UnitCreatePage"),
});
const settingsWorkflowStatusesRoute = createRoute({
  getParentRoute: () => settingsRoute,
  path: "workflow-statuses",
});
const settingsWorkflowStatusesIndexRoute = createRoute({
  getParentRoute: () => settingsWorkflowStatusesRoute,
  path: "/",
  component: lazyRouteComponent(() => import("./settings/records/listPages"), "WorkflowStatusesPage"),
});
const settingsWorkflowStatusesIdEditRoute = createRoute({
  getParentRoute: () => settingsWorkflowStatusesRoute,
  path: "$id/edit",
  component: lazyRouteComponent(() => import("./settings/records/formPages"), "WorkflowStatusEditPage"),
});
const settingsWorkflowStatusesCreateRoute = createRoute({
  getParentRoute: () => settingsWorkflowStatusesRoute,
  path: "create",
  component: lazyRouteComponent(() => import("./settings/records/formPages"), "WorkflowStatusCreatePage"),
});

/** The routes of this part below the root. */
export const routes = [
  documentsRoute.addChildren([
    documentsIndexRoute,
    documentsIdEditRoute,
    documentsTypeIndexRoute,
    documentsTypeCreateRoute,
    documentsTypeEditIdRoute,
    documentsCreateRoute,
  ]),
  importTypeRoute,
  reminderQueueRoute,
] as const;

/** The routes of this part inside the settings frame. */
export const settingsFrameRoutes = [
  settingsDeliveryTermsRoute.addChildren([
    settingsDeliveryTermsIndexRoute,
    settingsDeliveryTermsIdEditRoute,
    settingsDeliveryTermsCreateRoute,
  ]),
  settingsDocumentReminderTermsRoute.addChildren([settingsDocumentReminderTermsIndexRoute]),
  settingsDocumentTermsRoute.addChildren([
    settingsDocumentTermsIndexRoute,
    settingsDocumentTermsIdEditRoute,
    settingsDocumentTermsCreateRoute,
  ]),
  settingsEmailSettingsRoute.addChildren([settingsEmailSettingsIndexRoute]),
  settingsPaymentTermsRoute.addChildren([
    settingsPaymentTermsIndexRoute,
    settingsPaymentTermsIdEditRoute,
    settingsPaymentTermsCreateRoute,
  ]),
  settingsSequenceNumbersRoute.addChildren([
    settingsSequenceNumbersIndexRoute,
    settingsSequenceNumbersIdEditRoute,
    settingsSequenceNumbersCreateRoute,
  ]),
  settingsUnitsRoute.addChildren([
    settingsUnitsIndexRoute,
    settingsUnitsIdEditRoute,
    settingsUnitsCreateRoute,
  ]),
  settingsWorkflowStatusesRoute.addChildren([
    settingsWorkflowStatusesIndexRoute,
    settingsWorkflowStatusesIdEditRoute,
    settingsWorkflowStatusesCreateRoute,
  ]),
] as const;
