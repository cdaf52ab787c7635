import { createRoute, stripSearchParams } from "@tanstack/react-router";
import { rootRoute } from "../foundation/frame/rootRoute";
import { settingsRoute } from "../foundation/frame/settings/settingsRoute";
import { notBuiltPage } from "../foundation/navigation/notBuiltPage";
import { followRedirect } from "../foundation/navigation/redirectRules";
import { listSearchDefaults, listSearchSchema } from "../foundation/table/listSearchSchema";
import { financeRedirects } from "./redirects";

const bankStatementTimelineRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "bank-statement-timeline",
  beforeLoad: followRedirect(financeRedirects["/bank-statement-timeline"]),
});
const budgetingBudgetsIndexRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "budgeting/budgets",
  component: notBuiltPage,
});
const budgetingBudgetsIdRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "budgeting/budgets/$id",
  component: notBuiltPage,
});
const budgetingCostCentersRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "budgeting/cost-centers",
  component: notBuiltPage,
});
const extensionsTallyImportRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "extensions/tally-import",
  component: notBuiltPage,
});
const financeBankFeedsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "finance/bank-feeds",
  component: notBuiltPage,
});
const financeBankFeedsOauthRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "finance/bank-feeds/oauth",
  component: notBuiltPage,
});
const financeBankStatementsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "finance/bank-statements",
});
const financeBankStatementsIndexRoute = createRoute({
  getParentRoute: () => financeBankStatementsRoute,
  path: "/",
  component: notBuiltPage,
});
const financeBankStatementsIdRoute = createRoute({
  getParentRoute: () => financeBankStatementsRoute,
  path: "$id",
});
const financeBankStatementsIdIndexRoute = createRoute({
  getParentRoute: () => financeBankStatementsIdRoute,
  path: "/",
  component: notBuiltPage,
  validateSearch: listSearchSchema,
  search: { middlewares: [stripSearchParams(listSearchDefaults)] },
});
const financeBankStatementsIdReconcileLineIdRoute = createRoute({
  getParentRoute: () => financeBankStatementsIdRoute,
  path: "reconcile/$lineId",
  component: notBuiltPage,
});
const financeBankStatementsImportRoute = createRoute({
  getParentRoute: () => financeBankStatementsRoute,
  path: "import",
  component: notBuiltPage,
});
const financeBankTransactionsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "finance/bank-transactions",
  component: notBuiltPage,
  validateSearch: listSearchSchema,
  search: { middlewares: [stripSearchParams(listSearchDefaults)] },
});
const financeDemandRunsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "finance/demand-runs",
  component: notBuiltPage,
});
const financeExpensesRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "finance/expenses",
  component: notBuiltPage,
  validateSearch: listSearchSchema,
  search: { middlewares: [stripSearchParams(listSearchDefaults)] },
});
const financeJournalEntriesRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "finance/journal-entries",
  component: notBuiltPage,
  validateSearch: listSearchSchema,
  search: { middlewares: [stripSearchParams(listSearchDefaults)] },
});
const financeJournalEntriesIdRoute = createRoute({
  getParentRoute: () => financeJournalEntriesRoute,
  path: "$id",
  component: notBuiltPage,
});
const financeLedgerAccountsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "finance/ledger-accounts",
});
const financeLedgerAccountsIndexRoute = createRoute({
  getParentRoute: () => financeLedgerAccountsRoute,
  path: "/",
  component: notBuiltPage,
  validateSearch: listSearchSchema,
  search: { middlewares: [stripSearchParams(listSearchDefaults)] },
});
const financeLedgerAccountsIdEditRoute = createRoute({
  getParentRoute: () => financeLedgerAccountsRoute,
  path: "$id/edit",
  component: notBuiltPage,
});
const financeLedgerAccountsCreateRoute = createRoute({
  getParentRoute: () => financeLedgerAccountsRoute,
  path: "create",
  component: notBuiltPage,
});
const financeLoansRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "finance/loans",
  component: notBuiltPage,
});
const financeManualJournalIdRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "finance/manual-journal/$id",
  component: notBuiltPage,
  validateSearch: listSearchSchema,
  search: { middlewares: [stripSearchParams(listSearchDefaults)] },
});
const financeRecurringJournalsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "finance/recurring-journals",
  component: notBuiltPage,
});
const financeTaxCodesRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "finance/tax-codes",
});
const financeTaxCodesIndexRoute = createRoute({
  getParentRoute: () => financeTaxCodesRoute,
  path: "/",
  component: notBuiltPage,
  validateSearch: listSearchSchema,
  search: { middlewares: [stripSearchParams(listSearchDefaults)] },
});
const financeTaxCodesIdEditRoute = createRoute({
  getParentRoute: () => financeTaxCodesRoute,
  path: "$id/edit",
  component: notBuiltPage,
});
const financeTaxCodesCreateRoute = createRoute({
  getParentRoute: () => financeTaxCodesRoute,
  path: "create",
  component: notBuiltPage,
});
const financeTaxReportSectionsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "finance/tax-report-sections",
});
const financeTaxReportSectionsIndexRoute = createRoute({
  getParentRoute: () => financeTaxReportSectionsRoute,
  path: "/",
  component: notBuiltPage,
});
const financeTaxReportSectionsIdEditRoute = createRoute({
  getParentRoute: () => financeTaxReportSectionsRoute,
  path: "$id/edit",
  component: notBuiltPage,
});
const financeTaxReportSectionsCreateRoute = createRoute({
  getParentRoute: () => financeTaxReportSectionsRoute,
  path: "create",
  component: notBuiltPage,
});
const financeUnidentifiedReceiptsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "finance/unidentified-receipts",
  component: notBuiltPage,
});
const financeVatCodesRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "finance/vat-codes",
  beforeLoad: followRedirect(financeRedirects["/finance/vat-codes"]),
});
const financeVatReportSectionsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "finance/vat-report-sections",
  beforeLoad: followRedirect(financeRedirects["/finance/vat-report-sections"]),
});
const fixedAssetsAssetsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "fixed-assets/assets",
  component: notBuiltPage,
});
const fixedAssetsAssetsIdRoute = createRoute({
  getParentRoute: () => fixedAssetsAssetsRoute,
  path: "$id",
  component: notBuiltPage,
});
const fixedAssetsCategoriesRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "fixed-assets/categories",
  component: notBuiltPage,
});
const fixedAssetsScheduleRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "fixed-assets/schedule",
  component: notBuiltPage,
});
const paymentsInvoiceRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "payments/invoice",
  component: notBuiltPage,
  validateSearch: listSearchSchema,
  search: { middlewares: [stripSearchParams(listSearchDefaults)] },
});
const paymentsPurchaseRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "payments/purchase",
  component: notBuiltPage,
  validateSearch: listSearchSchema,
  search: { middlewares: [stripSearchParams(listSearchDefaults)] },
});
const purchasesBillInboxRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "purchases/bill-inbox",
  component: notBuiltPage,
});
const purchasesImportBillsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "purchases/import-bills",
  component: notBuiltPage,
});
const settingsBankAccountsRoute = createRoute({
  getParentRoute: () => settingsRoute,
  path: "bank-accounts",
});
const settingsBankAccountsIndexRoute = createRoute({
  getParentRoute: () => settingsBankAccountsRoute,
  path: "/",
  component: notBuiltPage,
  validateSearch: listSearchSchema,
  search: { middlewares: [stripSearchParams(listSearchDefaults)] },
});
const settingsBankAccountsIdEditRoute = createRoute({
  getParentRoute: () => settingsBankAccountsRoute,
  path: "$id/edit",
  component: notBuiltPage,
});
const settingsBankAccountsCreateRoute = createRoute({
  getParentRoute: () => settingsBankAccountsRoute,
  path: "create",
  component: notBuiltPage,
});

/** The routes of this part below the root. */
export const routes = [
  bankStatementTimelineRoute,
  budgetingBudgetsIndexRoute,
  budgetingBudgetsIdRoute,
  budgetingCostCentersRoute,
  extensionsTallyImportRoute,
  financeBankFeedsRoute,
  financeBankFeedsOauthRoute,
  financeBankStatementsRoute.addChildren([
    financeBankStatementsIndexRoute,
    financeBankStatementsIdRoute.addChildren([
      financeBankStatementsIdIndexRoute,
      financeBankStatementsIdReconcileLineIdRoute,
    ]),
    financeBankStatementsImportRoute,
  ]),
  financeBankTransactionsRoute,
  financeDemandRunsRoute,
  financeExpensesRoute,
  financeJournalEntriesRoute.addChildren([financeJournalEntriesIdRoute]),
  financeLedgerAccountsRoute.addChildren([
    financeLedgerAccountsIndexRoute,
    financeLedgerAccountsIdEditRoute,
    financeLedgerAccountsCreateRoute,
  ]),
  financeLoansRoute,
  financeManualJournalIdRoute,
  financeRecurringJournalsRoute,
  financeTaxCodesRoute.addChildren([
    financeTaxCodesIndexRoute,
    financeTaxCodesIdEditRoute,
    financeTaxCodesCreateRoute,
  ]),
  financeTaxReportSectionsRoute.addChildren([
    financeTaxReportSectionsIndexRoute,
    financeTaxReportSectionsIdEditRoute,
    financeTaxReportSectionsCreateRoute,
  ]),
  financeUnidentifiedReceiptsRoute,
  financeVatCodesRoute,
  financeVatReportSectionsRoute,
  fixedAssetsAssetsRoute.addChildren([fixedAssetsAssetsIdRoute]),
  fixedAssetsCategoriesRoute,
  fixedAssetsScheduleRoute,
  paymentsInvoiceRoute,
  paymentsPurchaseRoute,
  purchasesBillInboxRoute,
  purchasesImportBillsRoute,
] as const;

/** The routes of this part inside the settings frame. */
export const settingsFrameRoutes = [
  settingsBankAccountsRoute.addChildren([
    settingsBankAccountsIndexRoute,
    settingsBankAccountsIdEditRoute,
    settingsBankAccountsCreateRoute,
  ]),
] as const;
