import { createRoute, lazyRouteComponent } from "@tanstack/react-router";
import { rootRoute } from "../foundation/frame/rootRoute";
import { notBuiltPage } from "../foundation/navigation/notBuiltPage";
import { shopRoutes } from "./shop/routes";

const posCashiersRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "pos/cashiers",
  component: notBuiltPage,
});
const posDisplayRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "pos/display",
  component: lazyRouteComponent(() => import("./display/CustomerDisplay"), "CustomerDisplay"),
});
const posRegistersRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "pos/registers",
  component: notBuiltPage,
});
const posSettingsRegisterIdRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "pos/settings/$registerId",
  component: notBuiltPage,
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

/** The routes of this part below the root. */
export const routes = [
  posCashiersRoute,
  posDisplayRoute,
  posRegistersRoute,
  posSettingsRegisterIdRoute,
  posTillRoute,
  receiptInvoiceTokenRoute,
  ...shopRoutes,
] as const;
