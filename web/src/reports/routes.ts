import { createRoute, stripSearchParams } from "@tanstack/react-router";
import { rootRoute } from "../foundation/frame/rootRoute";
import { notBuiltPage } from "../foundation/navigation/notBuiltPage";
import { followRedirect } from "../foundation/navigation/redirectRules";
import { listSearchDefaults, listSearchSchema } from "../foundation/table/listSearchSchema";
import { reportsRedirects } from "./redirects";

const dashboardIndexRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "dashboard",
  component: notBuiltPage,
  validateSearch: listSearchSchema,
  search: { middlewares: [stripSearchParams(listSearchDefaults)] },
});
const report1099Route = createRoute({
  getParentRoute: () => rootRoute,
  path: "report/1099",
  component: notBuiltPage,
  validateSearch: listSearchSchema,
  search: { middlewares: [stripSearchParams(listSearchDefaults)] },
});
const reportBalanceRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "report/balance",
  component: notBuiltPage,
  validateSearch: listSearchSchema,
  search: { middlewares: [stripSearchParams(listSearchDefaults)] },
});
const reportCustomersRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "report/customers",
  component: notBuiltPage,
  validateSearch: listSearchSchema,
  search: { middlewares: [stripSearchParams(listSearchDefaults)] },
});
const reportEcommerceRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "report/ecommerce",
  component: notBuiltPage,
  validateSearch: listSearchSchema,
  search: { middlewares: [stripSearchParams(listSearchDefaults)] },
});
const reportGstr1Route = createRoute({
  getParentRoute: () => rootRoute,
  path: "report/gstr-1",
  component: notBuiltPage,
  validateSearch: listSearchSchema,
  search: { middlewares: [stripSearchParams(listSearchDefaults)] },
});
const reportGstr2bRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "report/gstr-2b",
  component: notBuiltPage,
});
const reportGstr3bRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "report/gstr-3b",
  component: notBuiltPage,
  validateSearch: listSearchSchema,
  search: { middlewares: [stripSearchParams(listSearchDefaults)] },
});
const reportIntegrationConnectorsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "report/integration-connectors",
  component: notBuiltPage,
  validateSearch: listSearchSchema,
  search: { middlewares: [stripSearchParams(listSearchDefaults)] },
});
const reportInvoicesRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "report/invoices",
  component: notBuiltPage,
  validateSearch: listSearchSchema,
  search: { middlewares: [stripSearchParams(listSearchDefaults)] },
});
const reportLedgerAccountRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "report/ledger-account",
  component: notBuiltPage,
  validateSearch: listSearchSchema,
  search: { middlewares: [stripSearchParams(listSearchDefaults)] },
});
const reportOrdersRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "report/orders",
  component: notBuiltPage,
  validateSearch: listSearchSchema,
  search: { middlewares: [stripSearchParams(listSearchDefaults)] },
});
const reportPeppolInboundRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "report/peppol-inbound",
  component: notBuiltPage,
});
const reportPeppolOutboundRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "report/peppol-outbound",
  component: notBuiltPage,
  validateSearch: listSearchSchema,
  search: { middlewares: [stripSearchParams(listSearchDefaults)] },
});
const reportPicklistRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "report/picklist",
  component: notBuiltPage,
  validateSearch: listSearchSchema,
  search: { middlewares: [stripSearchParams(listSearchDefaults)] },
});
const reportPosSalesRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "report/pos-sales",
  component: notBuiltPage,
  validateSearch: listSearchSchema,
  search: { middlewares: [stripSearchParams(listSearchDefaults)] },
});
const reportProcurementRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "report/procurement",
  component: notBuiltPage,
  validateSearch: listSearchSchema,
  search: { middlewares: [stripSearchParams(listSearchDefaults)] },
});
const reportProductsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "report/products",
  component: notBuiltPage,
  validateSearch: listSearchSchema,
  search: { middlewares: [stripSearchParams(listSearchDefaults)] },
});
const reportProfitAndLossRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "report/profit-and-loss",
  component: notBuiltPage,
  validateSearch: listSearchSchema,
  search: { middlewares: [stripSearchParams(listSearchDefaults)] },
});
const reportProjectsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "report/projects",
  component: notBuiltPage,
  validateSearch: listSearchSchema,
  search: { middlewares: [stripSearchParams(listSearchDefaults)] },
});
const reportQuotesRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "report/quotes",
  component: notBuiltPage,
  validateSearch: listSearchSchema,
  search: { middlewares: [stripSearchParams(listSearchDefaults)] },
});
const reportRecurringInvoicesRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "report/recurring-invoices",
  component: notBuiltPage,
  validateSearch: listSearchSchema,
  search: { middlewares: [stripSearchParams(listSearchDefaults)] },
});
const reportRecurringPurchasesRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "report/recurring-purchases",
  component: notBuiltPage,
  validateSearch: listSearchSchema,
  search: { middlewares: [stripSearchParams(listSearchDefaults)] },
});
const reportSalesTaxLiabilityRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "report/sales-tax-liability",
  component: notBuiltPage,
});
const reportStockRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "report/stock",
  component: notBuiltPage,
  validateSearch: listSearchSchema,
  search: { middlewares: [stripSearchParams(listSearchDefaults)] },
});
const reportStoreSalesRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "report/store-sales",
  component: notBuiltPage,
  validateSearch: listSearchSchema,
  search: { middlewares: [stripSearchParams(listSearchDefaults)] },
});
const reportSupplierRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "report/supplier",
  component: notBuiltPage,
  validateSearch: listSearchSchema,
  search: { middlewares: [stripSearchParams(listSearchDefaults)] },
});
const reportTasksRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "report/tasks",
  component: notBuiltPage,
});
const reportTaxReturnRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "report/tax-return",
  component: notBuiltPage,
  validateSearch: listSearchSchema,
  search: { middlewares: [stripSearchParams(listSearchDefaults)] },
});
const reportTimesheetsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "report/timesheets",
  component: notBuiltPage,
  validateSearch: listSearchSchema,
  search: { middlewares: [stripSearchParams(listSearchDefaults)] },
});
const reportUserDocumentsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "report/user-documents",
  component: notBuiltPage,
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
