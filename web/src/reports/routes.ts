import { createRoute, lazyRouteComponent, stripSearchParams } from "@tanstack/react-router";
import { nonEmptySearchText, searchSchema } from "../foundation/format/searchSchema";
import { rootRoute } from "../foundation/frame/rootRoute";
import { followRedirect } from "../foundation/navigation/redirectRules";
import { startFromModule } from "../foundation/navigation/startData";
import { reportsRedirects } from "./redirects";
import { catalogueEntry, reportSearchDefaults, reportSearchSchema, searchKey } from "./scheme/catalogue";

const schemeRoute = lazyRouteComponent(() => import("./scheme/SchemeReportRoute"), "SchemeReportRoute");
/** A scheme-drawn report's first request, sent with the navigation rather than after the page draws. */
const schemeStart = (path: string) =>
  startFromModule(
    () => import("./scheme/schemeReportStart"),
    (start, search) => start.startSchemeReport(path, search),
  );

function entryOf(path: string) {
  const entry = catalogueEntry(path);
  if (entry === undefined) throw new Error(`No report at ${path}`);
  return entry;
}
const reportSearch = (path: string) => reportSearchSchema(entryOf(path));
const reportDefaults = (path: string) => reportSearchDefaults(entryOf(path));

const dashboardSearch = searchSchema({
  fromDate: nonEmptySearchText(),
  toDate: nonEmptySearchText(),
  filter: nonEmptySearchText(),
  customerId: searchKey(),
});
const dashboardIndexRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "dashboard",
  component: lazyRouteComponent(() => import("./dashboard/DashboardPage"), "DashboardPage"),
  validateSearch: dashboardSearch,
  // A small module of its own, so that the requests need not wait for the page's.
  staticData: startFromModule(
    () => import("./dashboard/dashboardData"),
    async (data, search) => data.startDashboardData(dashboardSearch.parse(search)),
  ),
});
const report1099Route = createRoute({
  getParentRoute: () => rootRoute,
  path: "report/1099",
  component: lazyRouteComponent(() => import("./us/Report1099Page"), "Report1099Page"),
  validateSearch: reportSearch("/report/1099"),
  search: { middlewares: [stripSearchParams(reportDefaults("/report/1099"))] },
});
const reportBalanceRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "report/balance",
  component: schemeRoute,
  validateSearch: reportSearch("/report/balance"),
  staticData: schemeStart("/report/balance"),
  search: { middlewares: [stripSearchParams(reportDefaults("/report/balance"))] },
});
const reportCustomersRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "report/customers",
  component: schemeRoute,
  validateSearch: reportSearch("/report/customers"),
  staticData: schemeStart("/report/customers"),
  search: { middlewares: [stripSearchParams(reportDefaults("/report/customers"))] },
});
const reportEcommerceRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "report/ecommerce",
  component: schemeRoute,
  validateSearch: reportSearch("/report/ecommerce"),
  staticData: schemeStart("/report/ecommerce"),
  search: { middlewares: [stripSearchParams(reportDefaults("/report/ecommerce"))] },
});
const reportGstr1Route = createRoute({
  getParentRoute: () => rootRoute,
  path: "report/gstr-1",
  component: lazyRouteComponent(() => import("./gst/Gstr1Page"), "Gstr1Page"),
  validateSearch: reportSearch("/report/gstr-1"),
  search: { middlewares: [stripSearchParams(reportDefaults("/report/gstr-1"))] },
});
const reportGstr2bRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "report/gstr-2b",
  component: lazyRouteComponent(() => import("./gst/Gstr2bPage"), "Gstr2bPage"),
});
const reportGstr3bRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "report/gstr-3b",
  component: lazyRouteComponent(() => import("./gst/Gstr3bPage"), "Gstr3bPage"),
  validateSearch: reportSearch("/report/gstr-3b"),
  search: { middlewares: [stripSearchParams(reportDefaults("/report/gstr-3b"))] },
});
const reportIntegrationConnectorsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "report/integration-connectors",
  component: lazyRouteComponent(
    () => import("./operations/IntegrationConnectorsReport"),
    "IntegrationConnectorsReport",
  ),
  validateSearch: reportSearch("/report/integration-connectors"),
  search: { middlewares: [stripSearchParams(reportDefaults("/report/integration-connectors"))] },
});
const reportInvoicesRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "report/invoices",
  component: schemeRoute,
  validateSearch: reportSearch("/report/invoices"),
  staticData: schemeStart("/report/invoices"),
  search: { middlewares: [stripSearchParams(reportDefaults("/report/invoices"))] },
});
const reportLedgerAccountRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "report/ledger-account",
  component: lazyRouteComponent(() => import("./ledger/LedgerAccountPage"), "LedgerAccountPage"),
  validateSearch: reportSearch("/report/ledger-account"),
  search: { middlewares: [stripSearchParams(reportDefaults("/report/ledger-account"))] },
});
const reportOrdersRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "report/orders",
  component: schemeRoute,
  validateSearch: reportSearch("/report/orders"),
  staticData: schemeStart("/report/orders"),
  search: { middlewares: [stripSearchParams(reportDefaults("/report/orders"))] },
});
const reportPeppolInboundRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "report/peppol-inbound",
  component: lazyRouteComponent(() => import("./operations/PeppolReports"), "PeppolInboundReport"),
});
const reportPeppolOutboundRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "report/peppol-outbound",
  component: lazyRouteComponent(() => import("./operations/PeppolReports"), "PeppolOutboundReport"),
  validateSearch: reportSearch("/report/peppol-outbound"),
  search: { middlewares: [stripSearchParams(reportDefaults("/report/peppol-outbound"))] },
});
const reportPicklistRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "report/picklist",
  component: lazyRouteComponent(() => import("./operations/PicklistReport"), "PicklistReport"),
  validateSearch: reportSearch("/report/picklist"),
  search: { middlewares: [stripSearchParams(reportDefaults("/report/picklist"))] },
});
const reportPosSalesRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "report/pos-sales",
  component: schemeRoute,
  validateSearch: reportSearch("/report/pos-sales"),
  staticData: schemeStart("/report/pos-sales"),
  search: { middlewares: [stripSearchParams(reportDefaults("/report/pos-sales"))] },
});
const reportProcurementRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "report/procurement",
  component: schemeRoute,
  validateSearch: reportSearch("/report/procurement"),
  staticData: schemeStart("/report/procurement"),
  search: { middlewares: [stripSearchParams(reportDefaults("/report/procurement"))] },
});
const reportProductsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "report/products",
  component: schemeRoute,
  validateSearch: reportSearch("/report/products"),
  staticData: schemeStart("/report/products"),
  search: { middlewares: [stripSearchParams(reportDefaults("/report/products"))] },
});
const reportProfitAndLossRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "report/profit-and-loss",
  component: schemeRoute,
  validateSearch: reportSearch("/report/profit-and-loss"),
  staticData: schemeStart("/report/profit-and-loss"),
  search: { middlewares: [stripSearchParams(reportDefaults("/report/profit-and-loss"))] },
});
const reportProjectsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "report/projects",
  component: schemeRoute,
  validateSearch: reportSearch("/report/projects"),
  staticData: schemeStart("/report/projects"),
  search: { middlewares: [stripSearchParams(reportDefaults("/report/projects"))] },
});
const reportQuotesRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "report/quotes",
  component: schemeRoute,
  validateSearch: reportSearch("/report/quotes"),
  staticData: schemeStart("/report/quotes"),
  search: { middlewares: [stripSearchParams(reportDefaults("/report/quotes"))] },
});
const reportRecurringInvoicesRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "report/recurring-invoices",
  component: schemeRoute,
  validateSearch: reportSearch("/report/recurring-invoices"),
  staticData: schemeStart("/report/recurring-invoices"),
  search: { middlewares: [stripSearchParams(reportDefaults("/report/recurring-invoices"))] },
});
const reportRecurringPurchasesRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "report/recurring-purchases",
  component: schemeRoute,
  validateSearch: reportSearch("/report/recurring-purchases"),
  staticData: schemeStart("/report/recurring-purchases"),
  search: { middlewares: [stripSearchParams(reportDefaults("/report/recurring-purchases"))] },
});
const reportSalesTaxLiabilityRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "report/sales-tax-liability",
  component: lazyRouteComponent(() => import("./us/SalesTaxLiabilityPage"), "SalesTaxLiabilityPage"),
});
const reportStockRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "report/stock",
  component: lazyRouteComponent(() => import("./stock/StockReportPage"), "StockReportPage"),
  validateSearch: reportSearch("/report/stock"),
  search: { middlewares: [stripSearchParams(reportDefaults("/report/stock"))] },
});
const reportStoreSalesRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "report/store-sales",
  component: schemeRoute,
  validateSearch: reportSearch("/report/store-sales"),
  staticData: schemeStart("/report/store-sales"),
  search: { middlewares: [stripSearchParams(reportDefaults("/report/store-sales"))] },
});
const reportSupplierRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "report/supplier",
  component: schemeRoute,
  validateSearch: reportSearch("/report/supplier"),
  staticData: schemeStart("/report/supplier"),
  search: { middlewares: [stripSearchParams(reportDefaults("/report/supplier"))] },
});
const reportTasksRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "report/tasks",
  component: schemeRoute,
});
const reportTaxReturnRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "report/tax-return",
  component: schemeRoute,
  validateSearch: reportSearch("/report/tax-return"),
  staticData: schemeStart("/report/tax-return"),
  search: { middlewares: [stripSearchParams(reportDefaults("/report/tax-return"))] },
});
const reportTimesheetsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "report/timesheets",
  component: schemeRoute,
  validateSearch: reportSearch("/report/timesheets"),
  staticData: schemeStart("/report/timesheets"),
  search: { middlewares: [stripSearchParams(reportDefaults("/report/timesheets"))] },
});
const reportUserDocumentsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "report/user-documents",
  component: schemeRoute,
});
const reportVatDeclarationRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "report/vat-declaration",
  beforeLoad: followRedirect(reportsRedirects["/report/vat-declaration"]),
});

/** The routes of this part below the root. */
export const routes = [
  dashboardIndexRoute,
  report1099Route,
  reportBalanceRoute,
  reportCustomersRoute,
  reportEcommerceRoute,
  reportGstr1Route,
  reportGstr2bRoute,
  reportGstr3bRoute,
  reportIntegrationConnectorsRoute,
  reportInvoicesRoute,
  reportLedgerAccountRoute,
  reportOrdersRoute,
  reportPeppolInboundRoute,
  reportPeppolOutboundRoute,
  reportPicklistRoute,
  reportPosSalesRoute,
  reportProcurementRoute,
  reportProductsRoute,
  reportProfitAndLossRoute,
  reportProjectsRoute,
  reportQuotesRoute,
  reportRecurringInvoicesRoute,
  reportRecurringPurchasesRoute,
  reportSalesTaxLiabilityRoute,
  reportStockRoute,
  reportStoreSalesRoute,
  reportSupplierRoute,
  reportTasksRoute,
  reportTaxReturnRoute,
  reportTimesheetsRoute,
  reportUserDocumentsRoute,
  reportVatDeclarationRoute,
] as const;
