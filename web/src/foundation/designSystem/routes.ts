import { createRoute, lazyRouteComponent } from "@tanstack/react-router";
import { rootRoute } from "../frame/rootRoute";
import { listSearchSchema } from "../table/listSearchSchema";

const designSystemIndexRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "design-system",
  component: lazyRouteComponent(() => import("./DesignSystemPage"), "DesignSystemPage"),
});
const designSystemListsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "design-system/lists",
  component: lazyRouteComponent(() => import("./DataTableDemoPage"), "DataTableDemoPage"),
  validateSearch: listSearchSchema,
});

/** The routes of this part below the root. */
export const routes = [designSystemIndexRoute, designSystemListsRoute] as const;
