import { createRoute, lazyRouteComponent, stripSearchParams } from "@tanstack/react-router";
import { rootRoute } from "../foundation/frame/rootRoute";
import { notBuiltPage } from "../foundation/navigation/notBuiltPage";
import { listSearchDefaults, listSearchSchema } from "../foundation/table/listSearchSchema";

const posCashiersRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "pos/cashiers",
  component: lazyRouteComponent(() => import("./cashiers/CashiersPage"), "CashiersPage"),
});
const posDisplayRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "pos/display",
  component: lazyRouteComponent(() => import("./display/CustomerDisplay"), "CustomerDisplay"),
});
const posRegistersRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "pos/registers",
  component: lazyRouteComponent(() => import("./registers/RegistersPage"), "RegistersPage"),
});
const posSettingsRegisterIdRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "pos/settings/$registerId",
  component: lazyRouteComponent(() => import("./settings/RegisterSettingsPage"), "RegisterSettingsPage"),
});
const posTillRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "pos/till",
  component: lazyRouteComponent(() => import("./page/TillPage"), "TillPage"),
});
const receiptInvoiceTokenRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "receipt-invoice/$token",
  component: lazyRouteComponent(() => import("./receiptInvoice/ReceiptInvoicePage"), "ReceiptInvoicePage"),
});
const shopStoresRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "shop/stores",
});
const shopStoresIndexRoute = createRoute({
  getParentRoute: () => shopStoresRoute,
  path: "/",
  component: notBuiltPage,
});
const shopStoresIdEditRoute = createRoute({
  getParentRoute: () => shopStoresRoute,
  path: "$id/edit",
  component: notBuiltPage,
  validateSearch: listSearchSchema,
  search: { middlewares: [stripSearchParams(listSearchDefaults)] },
});
const shopStoresStoreIdOrdersRoute = createRoute({
  getParentRoute: () => shopStoresRoute,
  path: "$storeId/orders",
});
const shopStoresStoreIdOrdersIndexRoute = createRoute({
  getParentRoute: () => shopStoresStoreIdOrdersRoute,
  path: "/",
  component: notBuiltPage,
});
const shopStoresStoreIdOrdersOrderIdRoute = createRoute({
  getParentRoute: () => shopStoresStoreIdOrdersRoute,
  path: "$orderId",
  component: notBuiltPage,
});
const shopStoresCreateRoute = createRoute({
  getParentRoute: () => shopStoresRoute,
  path: "create",
  component: notBuiltPage,
});

/** The routes of this part below the root. */
export const routes = [
  posCashiersRoute,
  posDisplayRoute,
  posRegistersRoute,
  posSettingsRegisterIdRoute,
  posTillRoute,
  receiptInvoiceTokenRoute,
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
