import type { RouteModule } from "../../http/types.js";
import { approvalRoutes } from "./approvalRoutes.js";
import { catalogueRoutes } from "./catalogueRoutes.js";
import { projectRoutes } from "./projectRoutes.js";
import { resetProjects } from "./store.js";

/** Projects with their tasks, teams and budgets, approvals of hours and the hours that can be invoiced. */
export const projectsArea: RouteModule = {
  name: "projects",
  reset: resetProjects,
  routes: [...projectRoutes, ...catalogueRoutes, ...approvalRoutes],
};
