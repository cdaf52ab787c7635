import type { RouteModule } from "../../http/types.js";
import { masterRoutes } from "./masterRoutes.js";
import { resetManufacturing } from "./store.js";
import { workOrderRoutes } from "./workOrderRoutes.js";

/** Manufacturing: bills of materials, routings, work centres, work orders and planning. */
export const manufacturing: RouteModule = {
  name: "manufacturing",
  reset: resetManufacturing,
  routes: [...masterRoutes, ...workOrderRoutes],
};
