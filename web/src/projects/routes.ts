import { createRoute, lazyRouteComponent, stripSearchParams } from "@tanstack/react-router";
import { rootRoute } from "../foundation/frame/rootRoute";
import { followRedirect } from "../foundation/navigation/redirectRules";
import {
  createFlagListSearch,
  listSearchDefaults,
  listSearchSchema,
} from "../foundation/table/listSearchSchema";
import { nonEmptySearchText, searchChoice, searchSchema } from "../foundation/format/searchSchema";
import { projectsRedirects } from "./redirects";
import {
  correctionsSearchSchema,
  mobileSearchSchema,
  timesheetSearchDefaults,
  timesheetSearchSchema,
} from "./timesheets/search";

const hrmContractsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "hrm/contracts",
  component: lazyRouteComponent(() => import("./hr/contracts/ContractsPage"), "ContractsPage"),
});
const hrmDepartmentsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "hrm/departments",
  component: lazyRouteComponent(() => import("./hr/departments/DepartmentsPage"), "DepartmentsPage"),
});
const hrmEmployeesRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "hrm/employees",
  component: lazyRouteComponent(() => import("./hr/employees/EmployeesPage"), "EmployeesPage"),
});
const hrmExpenseClaimsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "hrm/expense-claims",
  component: lazyRouteComponent(() => import("./hr/claims/ExpenseClaimsPage"), "ExpenseClaimsPage"),
});
const hrmLeaveRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "hrm/leave",
  component: lazyRouteComponent(() => import("./hr/leave/LeavePage"), "LeavePage"),
});
const hrmPayrollRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "hrm/payroll",
  component: lazyRouteComponent(() => import("./hr/payroll/PayrollPage"), "PayrollPage"),
});
const hrmPayrollComponentsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "hrm/payroll-components",
  component: lazyRouteComponent(
    () => import("./hr/components/PayrollComponentsPage"),
    "PayrollComponentsPage",
  ),
});
const projectIndexRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "project",
  component: lazyRouteComponent(() => import("./project/ProjectListRoute"), "ProjectListRoute"),
  staticData: { listSettings: "projects" },
  validateSearch: listSearchSchema.extend({
    status: searchChoice(["draft", "active", "completed", "inactive", "onhold"]),
  }),
  search: { middlewares: [stripSearchParams(listSearchDefaults)] },
});
const projectApprovalsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "project/approvals",
});
const projectApprovalsIndexRoute = createRoute({
  getParentRoute: () => projectApprovalsRoute,
  path: "/",
  component: lazyRouteComponent(() => import("./approvals/ApprovalListRoute"), "ApprovalListRoute"),
  staticData: { listSettings: "project-approvals" },
  validateSearch: listSearchSchema,
  search: { middlewares: [stripSearchParams(listSearchDefaults)] },
});
const projectApprovalsIdRoute = createRoute({
  getParentRoute: () => projectApprovalsRoute,
  path: "$id",
  component: lazyRouteComponent(() => import("./approvals/ApprovalDetailRoute"), "ApprovalDetailRoute"),
});
const projectApprovalsNewRoute = createRoute({
  getParentRoute: () => projectApprovalsRoute,
  path: "new",
  component: lazyRouteComponent(() => import("./approvals/ApprovalSubmitRoute"), "ApprovalSubmitRoute"),
  validateSearch: searchSchema({ accountId: nonEmptySearchText(), projectId: nonEmptySearchText() }),
});
const projectCreateRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "project/create",
  component: lazyRouteComponent(() => import("./project/projectFormRoutes"), "ProjectCreateRoute"),
});
const projectEditRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "project/edit",
});
const projectEditIdRoute = createRoute({
  getParentRoute: () => projectEditRoute,
  path: "$id",
  component: lazyRouteComponent(() => import("./project/projectFormRoutes"), "ProjectEditRoute"),
});
const projectInvoiceHoursRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "project/invoice-hours",
  component: lazyRouteComponent(() => import("./invoiceHours/InvoiceHoursRoute"), "InvoiceHoursRoute"),
  validateSearch: searchSchema({
    accountId: nonEmptySearchText(),
    projectId: nonEmptySearchText(),
    approvalId: nonEmptySearchText(),
    timesheetIds: nonEmptySearchText(),
  }),
});
const projectTasksRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "project/tasks",
});
const projectTasksIndexRoute = createRoute({
  getParentRoute: () => projectTasksRoute,
  path: "/",
  component: lazyRouteComponent(() => import("./tasks/TaskListRoute"), "TaskListRoute"),
  staticData: { listSettings: "project-tasks" },
  validateSearch: createFlagListSearch,
  search: { middlewares: [stripSearchParams(listSearchDefaults)] },
});
const projectTasksIdEditRoute = createRoute({
  getParentRoute: () => projectTasksRoute,
  path: "$id/edit",
  component: lazyRouteComponent(() => import("./tasks/TaskEditRoute"), "TaskEditRoute"),
});
const projectTasksCreateRoute = createRoute({
  getParentRoute: () => projectTasksRoute,
  path: "create",
  beforeLoad: followRedirect(projectsRedirects["/project/tasks/create"]),
});
const projectTeamsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "project/teams",
});
const projectTeamsIndexRoute = createRoute({
  getParentRoute: () => projectTeamsRoute,
  path: "/",
  component: lazyRouteComponent(() => import("./teams/TeamListRoute"), "TeamListRoute"),
  staticData: { listSettings: "project-teams" },
  validateSearch: createFlagListSearch,
  search: { middlewares: [stripSearchParams(listSearchDefaults)] },
});
const projectTeamsIdEditRoute = createRoute({
  getParentRoute: () => projectTeamsRoute,
  path: "$id/edit",
  component: lazyRouteComponent(() => import("./teams/TeamEditRoute"), "TeamEditRoute"),
});
const projectTeamsIdMembersRoute = createRoute({
  getParentRoute: () => projectTeamsRoute,
  path: "$id/members",
  component: lazyRouteComponent(() => import("./teams/TeamMembersRoute"), "TeamMembersRoute"),
});
const projectTeamsCreateRoute = createRoute({
  getParentRoute: () => projectTeamsRoute,
  path: "create",
  beforeLoad: followRedirect(projectsRedirects["/project/teams/create"]),
});
const projectViewRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "project/view",
});
const projectViewIdRoute = createRoute({
  getParentRoute: () => projectViewRoute,
  path: "$id",
  component: lazyRouteComponent(() => import("./project/ProjectViewRoute"), "ProjectViewRoute"),
});
const projectsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "projects",
  beforeLoad: followRedirect(projectsRedirects["/projects"]),
});
const timelineIndexRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "timeline",
  component: lazyRouteComponent(() => import("./timesheets/timeline/TimelinePage"), "TimelinePage"),
});
const timesheetRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "timesheet",
});
const timesheetIndexRoute = createRoute({
  getParentRoute: () => timesheetRoute,
  path: "/",
  component: lazyRouteComponent(() => import("./timesheets/TimesheetPage"), "TimesheetPage"),
  validateSearch: timesheetSearchSchema,
  search: { middlewares: [stripSearchParams(timesheetSearchDefaults)] },
});
const timesheetCorrectionsRoute = createRoute({
  getParentRoute: () => timesheetRoute,
  path: "corrections",
  component: lazyRouteComponent(() => import("./timesheets/corrections/CorrectionsPage"), "CorrectionsPage"),
  staticData: { listSettings: "timesheet-corrections" },
  validateSearch: correctionsSearchSchema,
});
const timesheetMobileRoute = createRoute({
  getParentRoute: () => timesheetRoute,
  path: "mobile",
  component: lazyRouteComponent(
    () => import("./timesheets/mobile/MobileTimesheetPage"),
    "MobileTimesheetPage",
  ),
  validateSearch: mobileSearchSchema,
});

/** The routes of this part below the root. */
export const routes = [
  hrmContractsRoute,
  hrmDepartmentsRoute,
  hrmEmployeesRoute,
  hrmExpenseClaimsRoute,
  hrmLeaveRoute,
  hrmPayrollRoute,
  hrmPayrollComponentsRoute,
  projectIndexRoute,
  projectApprovalsRoute.addChildren([
    projectApprovalsIndexRoute,
    projectApprovalsIdRoute,
    projectApprovalsNewRoute,
  ]),
  projectCreateRoute,
  projectEditRoute.addChildren([projectEditIdRoute]),
  projectInvoiceHoursRoute,
  projectTasksRoute.addChildren([projectTasksIndexRoute, projectTasksIdEditRoute, projectTasksCreateRoute]),
  projectTeamsRoute.addChildren([
    projectTeamsIndexRoute,
    projectTeamsIdEditRoute,
    projectTeamsIdMembersRoute,
    projectTeamsCreateRoute,
  ]),
  projectViewRoute.addChildren([projectViewIdRoute]),
  projectsRoute,
  timelineIndexRoute,
  timesheetRoute.addChildren([timesheetIndexRoute, timesheetCorrectionsRoute, timesheetMobileRoute]),
] as const;
