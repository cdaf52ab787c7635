import type { RouteModule } from "../../http/types.js";
import { claimRoutes } from "./claimRoutes.js";
import { leaveRoutes } from "./leaveRoutes.js";
import { payrollRoutes } from "./payrollRoutes.js";
import { peopleRoutes } from "./peopleRoutes.js";
import { resetHr } from "./store.js";

/** HR and payroll: employees, departments, contracts, expense claims, leave, pay runs and components. */
export const hr: RouteModule = {
  name: "hr",
  reset: resetHr,
  routes: [...peopleRoutes, ...claimRoutes, ...leaveRoutes, ...payrollRoutes],
};
