import { createRoute, lazyRouteComponent, notFound, stripSearchParams } from "@tanstack/react-router";
import { queryClient } from "../foundation/api/queryClient";
import { rootRoute } from "../foundation/frame/rootRoute";
import { followRedirect } from "../foundation/navigation/redirectRules";
import { startFromModule } from "../foundation/navigation/startData";
import { listSearchDefaults, listSearchSchema } from "../foundation/table/listSearchSchema";
import { accountListSearch } from "./accountListSearch";
import { contactCreateSearch } from "./contactSearchParams";
import { accountsRedirects } from "./redirects";
import type { TaskModule } from "./api/tasks";

const accountRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "account",
});
const accountIndexRoute = createRoute({
  getParentRoute: () => accountRoute,
  path: "/",
  component: lazyRouteComponent(() => import("./accounts/AccountsListRoute"), "AccountsListRoute"),
  validateSearch: accountListSearch,
  search: { middlewares: [stripSearchParams(listSearchDefaults)] },
  staticData: {
    listSettings: "accounts",
    ...startFromModule(
      () => import("./accounts/accountListStart"),
      (start, search) => start.startAccountList(search),
    ),
  },
});
const accountCreateRoute = createRoute({
  getParentRoute: () => accountRoute,
  path: "create",
  beforeLoad: followRedirect(accountsRedirects["/account/create"]),
});
const accountEditRoute = createRoute({
  getParentRoute: () => accountRoute,
  path: "edit",
});
const accountEditIdRoute = createRoute({
  getParentRoute: () => accountEditRoute,
  path: "$id",
  component: lazyRouteComponent(() => import("./accounts/edit/AccountEditRoute"), "AccountEditRoute"),
});
const accountViewRoute = createRoute({
  getParentRoute: () => accountRoute,
  path: "view",
});
const accountViewIdRoute = createRoute({
  getParentRoute: () => accountViewRoute,
  path: "$id",
  component: lazyRouteComponent(() => import("./overview/AccountOverviewRoute"), "AccountOverviewRoute"),
});
const accountsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "accounts",
  beforeLoad: followRedirect(accountsRedirects["/accounts"]),
});
const contactRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "contact",
});
const contactIndexRoute = createRoute({
  getParentRoute: () => contactRoute,
  path: "/",
  component: lazyRouteComponent(() => import("./contacts/ContactsListRoute"), "ContactsListRoute"),
  validateSearch: listSearchSchema,
  search: { middlewares: [stripSearchParams(listSearchDefaults)] },
  staticData: {
    listSettings: "contacts",
    ...startFromModule(
      () => import("./contacts/contactListStart"),
      (start, search) => start.startContactList(search),
    ),
  },
});
const contactCreateRoute = createRoute({
  getParentRoute: () => contactRoute,
  path: "create",
  component: lazyRouteComponent(() => import("./contacts/ContactCreateRoute"), "ContactCreateRoute"),
  validateSearch: contactCreateSearch,
  search: { middlewares: [stripSearchParams({ accountId: "", accountName: "" })] },
});
const contactDashboardContactIdRoute = createRoute({
  getParentRoute: () => contactRoute,
  path: "dashboard/$contactId",
  component: lazyRouteComponent(
    () => import("./contactDashboard/ContactDashboardRoute"),
    "ContactDashboardRoute",
  ),
});
const contactEditRoute = createRoute({
  getParentRoute: () => contactRoute,
  path: "edit",
});
const contactEditIdRoute = createRoute({
  getParentRoute: () => contactEditRoute,
  path: "$id",
  component: lazyRouteComponent(() => import("./contacts/ContactEditRoute"), "ContactEditRoute"),
});
const contactsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "contacts",
  beforeLoad: followRedirect(accountsRedirects["/contacts"]),
});
const crmActivitiesRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "crm/activities",
  component: lazyRouteComponent(() => import("./activities/ActivityLogPage"), "ActivityLogPage"),
});
const crmMailingListContactsIndexRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "crm/mailing-list-contacts",
  beforeLoad: followRedirect(accountsRedirects["/crm/mailing-list-contacts/"]),
});
const crmTasksRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "crm/tasks",
  component: lazyRouteComponent(() => import("./tasks/CrmTasksPage"), "CrmTasksPage"),
});
const crmWorkflowsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "crm/workflows",
  // Prefetched, not awaited as errors: the page shows a failed read as its own alert.
  // The queries load with the page, so that their schemas stay out of the first screen.
  loader: async () => {
    const { workflowOptionsQuery, workflowsQuery } = await import("./workflows/workflowsApi");
    await Promise.all([
      queryClient.prefetchQuery(workflowsQuery()),
      queryClient.prefetchQuery(workflowOptionsQuery()),
    ]);
  },
  component: lazyRouteComponent(() => import("./workflows/WorkflowsPage"), "WorkflowsPage"),
});
const tasksModuleAccountIdRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "tasks/$module/$accountId",
  // Only the two sides of an account have tasks; another word is no page.
  params: {
    parse: ({ module, accountId }) => {
      if (module !== "customer" && module !== "supplier") throw notFound();
      return { module: module as TaskModule, accountId };
    },
    stringify: ({ module, accountId }) => ({ module, accountId }),
  },
});
const tasksModuleAccountIdIndexRoute = createRoute({
  getParentRoute: () => tasksModuleAccountIdRoute,
  path: "/",
  component: lazyRouteComponent(() => import("./tasks/AccountTasksRoute"), "AccountTasksRoute"),
});
const tasksModuleAccountIdCreateRoute = createRoute({
  getParentRoute: () => tasksModuleAccountIdRoute,
  path: "create",
  component: lazyRouteComponent(() => import("./tasks/TaskCreateRoute"), "TaskCreateRoute"),
});
const tasksEditTaskIdRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "tasks/edit/$taskId",
  component: lazyRouteComponent(() => import("./tasks/TaskEditRoute"), "TaskEditRoute"),
});

/** The routes of this part below the root. */
export const routes = [
  accountRoute.addChildren([
    accountIndexRoute,
    accountCreateRoute,
    accountEditRoute.addChildren([accountEditIdRoute]),
    accountViewRoute.addChildren([accountViewIdRoute]),
  ]),
  accountsRoute,
  contactRoute.addChildren([
    contactIndexRoute,
    contactCreateRoute,
    contactDashboardContactIdRoute,
    contactEditRoute.addChildren([contactEditIdRoute]),
  ]),
  contactsRoute,
  crmActivitiesRoute,
  crmMailingListContactsIndexRoute,
  crmTasksRoute,
  crmWorkflowsRoute,
  tasksModuleAccountIdRoute.addChildren([tasksModuleAccountIdIndexRoute, tasksModuleAccountIdCreateRoute]),
  tasksEditTaskIdRoute,
] as const;
