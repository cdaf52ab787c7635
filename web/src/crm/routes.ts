import { createRoute, lazyRouteComponent, stripSearchParams } from "@tanstack/react-router";
import { searchChoiceOr } from "../foundation/format/searchSchema";
import { rootRoute } from "../foundation/frame/rootRoute";
import {
  listSearchDefaults,
  makeListSearchSchema,
  newModalListSearch,
} from "../foundation/table/listSearchSchema";
import { mailFolders } from "./model/mailbox";

const crmLeadsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "crm/leads",
  component: lazyRouteComponent(() => import("./leads/LeadsPage"), "LeadsPage"),
});
const crmPipelinesRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "crm/pipelines",
  component: lazyRouteComponent(() => import("./pipeline/PipelinesPage"), "PipelinesPage"),
});
const crmPipelineRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "crm/pipeline",
  component: lazyRouteComponent(() => import("./pipeline/BoardPage"), "BoardPage"),
});
const crmOpportunitiesIdRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "crm/opportunities/$id",
  component: lazyRouteComponent(() => import("./pipeline/OpportunityPage"), "OpportunityPage"),
});

const crmForecastRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "crm/forecast",
  component: lazyRouteComponent(() => import("./forecast/ForecastPage"), "ForecastPage"),
});
const calendarRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "calendar",
  component: lazyRouteComponent(() => import("./calendar/CalendarPage"), "CalendarPage"),
});

const mailSearchDefaults = { page: 1, pageSize: 50, search: "" } as const;
const sentMailSearch = makeListSearchSchema({ pageSize: 50 });
const inboxSearch = sentMailSearch.extend({ type: searchChoiceOr(mailFolders, "inbox") });

const mailboxRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "mailbox",
});
const mailboxIndexRoute = createRoute({
  getParentRoute: () => mailboxRoute,
  path: "/",
  component: lazyRouteComponent(() => import("./mailbox/InboxPage"), "InboxPage"),
  validateSearch: inboxSearch,
  search: { middlewares: [stripSearchParams({ ...mailSearchDefaults, type: "inbox" })] },
});
const mailboxMessageIdRoute = createRoute({
  getParentRoute: () => mailboxRoute,
  path: "$messageId",
  component: lazyRouteComponent(() => import("./mailbox/InboxMessagePage"), "InboxMessagePage"),
});
const mailboxOutRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "mailbox-out",
});
const mailboxOutIndexRoute = createRoute({
  getParentRoute: () => mailboxOutRoute,
  path: "/",
  component: lazyRouteComponent(() => import("./mailbox/SentPage"), "SentPage"),
  validateSearch: sentMailSearch,
  search: { middlewares: [stripSearchParams(mailSearchDefaults)] },
});
const mailboxOutMessageIdRoute = createRoute({
  getParentRoute: () => mailboxOutRoute,
  path: "$messageId",
  component: lazyRouteComponent(() => import("./mailbox/SentMessagePage"), "SentMessagePage"),
});
const crmMailingCampaignsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "crm/mailing-campaigns",
  component: lazyRouteComponent(() => import("./campaigns/CampaignsPage"), "CampaignsPage"),
  staticData: { listSettings: "mailing-campaigns" },
  validateSearch: newModalListSearch,
  search: { middlewares: [stripSearchParams(listSearchDefaults)] },
});
const crmMailingListsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "crm/mailing-lists",
});
const crmMailingListsIndexRoute = createRoute({
  getParentRoute: () => crmMailingListsRoute,
  path: "/",
  component: lazyRouteComponent(() => import("./mailingLists/MailingListsPage"), "MailingListsPage"),
  staticData: { listSettings: "mailing-lists" },
  validateSearch: newModalListSearch,
  search: { middlewares: [stripSearchParams(listSearchDefaults)] },
});
const crmMailingListContactsListIdRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "crm/mailing-list-contacts/$listId",
  component: lazyRouteComponent(() => import("./mailingLists/SubscribersPage"), "SubscribersPage"),
});

export const routes = [
  crmLeadsRoute,
  crmPipelinesRoute,
  crmPipelineRoute,
  crmOpportunitiesIdRoute,
  crmForecastRoute,
  calendarRoute,
  mailboxRoute.addChildren([mailboxIndexRoute, mailboxMessageIdRoute]),
  mailboxOutRoute.addChildren([mailboxOutIndexRoute, mailboxOutMessageIdRoute]),
  crmMailingCampaignsRoute,
  crmMailingListsRoute.addChildren([crmMailingListsIndexRoute]),
  crmMailingListContactsListIdRoute,
] as const;
