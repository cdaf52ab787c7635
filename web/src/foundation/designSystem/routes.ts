import { createRoute, lazyRouteComponent, stripSearchParams } from "@tanstack/react-router";
import { rootRoute } from "../frame/rootRoute";
import { listSearchDefaults, listSearchSchema } from "../table/listSearchSchema";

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
  search: { middlewares: [stripSearchParams(listSearchDefaults)] },
});

/** The routes of this part below the root. */
export const routes = [designSystemIndexRoute, designSystemListsRoute] as const;
