import { createRoute, lazyRouteComponent } from "@tanstack/react-router";
import { z } from "zod";
import { rootRoute } from "../../foundation/frame/rootRoute";
import { parseStoreTab } from "./model/storeForm";

const shopStoresRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "shop/stores",
});
const shopStoresIndexRoute = createRoute({
  getParentRoute: () => shopStoresRoute,
  path: "/",
  component: lazyRouteComponent(() => import("./list/StoresPage"), "StoresPage"),
});
const shopStoresIdEditRoute = createRoute({
  getParentRoute: () => shopStoresRoute,
  path: "$id/edit",
  component: lazyRouteComponent(() => import("./form/StorePages"), "StoreEditPage"),
  // An unknown tab is dropped, so the page opens on "General".
  validateSearch: z.object({ tab: z.unknown().optional().transform(parseStoreTab) }),
});
const shopStoresStoreIdOrdersRoute = createRoute({
  getParentRoute: () => shopStoresRoute,
  path: "$storeId/orders",
});
const shopStoresStoreIdOrdersIndexRoute = createRoute({
  getParentRoute: () => shopStoresStoreIdOrdersRoute,
  path: "/",
  component: lazyRouteComponent(() => import("./orders/StoreOrdersPage"), "StoreOrdersPage"),
});
const shopStoresStoreIdOrdersOrderIdRoute = createRoute({
  getParentRoute: () => shopStoresStoreIdOrdersRoute,
  path: "$orderId",
  component: lazyRouteComponent(() => import("./orders/StoreOrderPage"), "StoreOrderPage"),
});
const shopStoresCreateRoute = createRoute({
  getParentRoute: () => shopStoresRoute,
  path: "create",
  component: lazyRouteComponent(() => import("./form/StorePages"), "StoreCreatePage"),
});

/** The web shop's pages: stores, their settings and their orders. */
export const shopRoutes = [
  shopStoresRoute.addChildren([
    shopStoresIndexRoute,
    shopStoresIdEditRoute,
    shopStoresStoreIdOrdersRoute.addChildren([
      shopStoresStoreIdOrdersIndexRoute,
      shopStoresStoreIdOrdersOrderIdRoute,
    ]),
    shopStoresCreateRoute,
  ]),
] as const;
