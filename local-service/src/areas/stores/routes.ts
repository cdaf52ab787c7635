import type { RouteModule } from "../../http/types.js";
import { menuRoutes } from "./menuRoutes.js";
import { orderRoutes } from "./orderRoutes.js";
import { rangeRoutes } from "./rangeRoutes.js";
import { resetStores } from "./store.js";
import { storeRoutes } from "./storeRoutes.js";

/** Web shops: stores with their design, menu and product range, and the orders placed in them. */
export const stores: RouteModule = {
  name: "stores",
  reset: resetStores,
  routes: [...storeRoutes, ...menuRoutes, ...rangeRoutes, ...orderRoutes],
};
