import { createRoute, lazyRouteComponent } from "@tanstack/react-router";
import { rootRoute } from "../foundation/frame/rootRoute";
import { startFromModule } from "../foundation/navigation/startData";
import { shopRoutes } from "./shop/routes";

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
  staticData: startFromModule(
    () => import("./registers/registersStart"),
    (start) => start.startRegisters(),
  ),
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
