import { createRoute, lazyRouteComponent, stripSearchParams } from "@tanstack/react-router";
import { rootRoute } from "../foundation/frame/rootRoute";
import { settingsRoute } from "../foundation/frame/settings/settingsRoute";
import { followRedirect } from "../foundation/navigation/redirectRules";
import {
  ledgerAccountsSearchDefaults,
  ledgerAccountsSearchSchema,
  taxCodesSearchDefaults,
  taxCodesSearchSchema,
} from "./ledger/ledgerSearch";
import { bankAccountsSearchDefaults, bankAccountsSearchSchema } from "./bankAccounts/bankAccountsSearch";
import {
  journalEntriesSearchDefaults,
  journalEntriesSearchSchema,
  manualJournalSearchSchema,
} from "./journals/journalsSearch";
import {
  invoicePaymentsSearchSchema,
  paymentListSearchDefaults,
  purchasePaymentsSearchSchema,
} from "./payments/paymentListsSearch";
import { financeRedirects } from "./redirects";
import {
  bankTransactionsSearchDefaults,
  bankTransactionsSearchSchema,
} from "./bankTransactions/bankTransactionsSearch";
import { statementSearchDefaults, statementSearchSchema } from "./reconciliation/reconciliationSearch";
import { expensesSearchDefaults, expensesSearchSchema } from "./expenses/expensesSearch";

const bankStatementTimelineRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "bank-statement-timeline",
  beforeLoad: followRedirect(financeRedirects["/bank-statement-timeline"]),
});
const budgetingBudgetsIndexRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "budgeting/budgets",
  component: lazyRouteComponent(() => import("./budgeting/BudgetsPage"), "BudgetsPage"),
});
const budgetingBudgetsIdRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "budgeting/budgets/$id",
  component: lazyRouteComponent(() => import("./budgeting/BudgetPage"), "BudgetPage"),
});
const budgetingCostCentersRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "budgeting/cost-centers",
  component: lazyRouteComponent(() => import("./budgeting/CostCentersPage"), "CostCentersPage"),
});
const extensionsTallyImportRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "extensions/tally-import",
  component: lazyRouteComponent(() => import("./tally/TallyPage"), "TallyPage"),
});
const financeBankFeedsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "finance/bank-feeds",
  component: lazyRouteComponent(() => import("./bankFeeds/BankFeedsPage"), "BankFeedsPage"),
});
const financeBankFeedsOauthRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "finance/bank-feeds/oauth",
  component: lazyRouteComponent(() => import("./bankFeeds/BankFeedOauthPage"), "BankFeedOauthPage"),
});
const financeBankStatementsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "finance/bank-statements",
});
const financeBankStatementsIndexRoute = createRoute({
  getParentRoute: () => financeBankStatementsRoute,
  path: "/",
  component: lazyRouteComponent(() => import("./banking/BankStatementsPage"), "BankStatementsPage"),
});
const financeBankStatementsIdRoute = createRoute({
  getParentRoute: () => financeBankStatementsRoute,
  path: "$id",
});
const financeBankStatementsIdIndexRoute = createRoute({
  getParentRoute: () => financeBankStatementsIdRoute,
  path: "/",
  component: lazyRouteComponent(
    () => import("./reconciliation/ReconciliationOverviewPage"),
    "ReconciliationOverviewPage",
  ),
  validateSearch: statementSearchSchema,
  search: { middlewares: [stripSearchParams(statementSearchDefaults)] },
});
const financeBankStatementsIdReconcileLineIdRoute = createRoute({
  getParentRoute: () => financeBankStatementsIdRoute,
  path: "reconcile/$lineId",
  component: lazyRouteComponent(() => import("./reconciliation/LineReconcilePage"), "LineReconcilePage"),
});
const financeBankStatementsImportRoute = createRoute({
  getParentRoute: () => financeBankStatementsRoute,
  path: "import",
  component: lazyRouteComponent(() => import("./banking/ImportStatementPage"), "ImportStatementPage"),
});
const financeBankTransactionsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "finance/bank-transactions",
  component: lazyRouteComponent(
    () => import("./bankTransactions/BankTransactionsPage"),
    "BankTransactionsPage",
  ),
  staticData: { listSettings: "bank-transactions" },
  validateSearch: bankTransactionsSearchSchema,
  search: { middlewares: [stripSearchParams(bankTransactionsSearchDefaults)] },
});
const financeDemandRunsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "finance/demand-runs",
  component: lazyRouteComponent(() => import("./billing/MaintenanceBillingPage"), "MaintenanceBillingPage"),
});
const financeExpensesRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "finance/expenses",
  component: lazyRouteComponent(() => import("./expenses/ExpensesPage"), "ExpensesPage"),
  staticData: { listSettings: "expenses" },
  validateSearch: expensesSearchSchema,
  search: { middlewares: [stripSearchParams(expensesSearchDefaults)] },
});
const financeJournalEntriesRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "finance/journal-entries",
});
const financeJournalEntriesIndexRoute = createRoute({
  getParentRoute: () => financeJournalEntriesRoute,
  path: "/",
  component: lazyRouteComponent(() => import("./journals/JournalEntriesPage"), "JournalEntriesPage"),
  staticData: { listSettings: "journal-entries" },
  validateSearch: journalEntriesSearchSchema,
  search: { middlewares: [stripSearchParams(journalEntriesSearchDefaults)] },
});
const financeJournalEntriesIdRoute = createRoute({
  getParentRoute: () => financeJournalEntriesRoute,
  path: "$id",
  component: lazyRouteComponent(() => import("./journals/JournalEntryPage"), "JournalEntryPage"),
});
const financeLedgerAccountsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "finance/ledger-accounts",
});
const financeLedgerAccountsIndexRoute = createRoute({
  getParentRoute: () => financeLedgerAccountsRoute,
  path: "/",
  component: lazyRouteComponent(() => import("./ledger/accounts/LedgerAccountsPage"), "LedgerAccountsPage"),
  staticData: { listSettings: "ledger-accounts" },
  validateSearch: ledgerAccountsSearchSchema,
  search: { middlewares: [stripSearchParams(ledgerAccountsSearchDefaults)] },
});
const financeLedgerAccountsIdEditRoute = createRoute({
  getParentRoute: () => financeLedgerAccountsRoute,
  path: "$id/edit",
  component: lazyRouteComponent(
    () => import("./ledger/accounts/LedgerAccountFormPage"),
    "LedgerAccountEditPage",
  ),
});
const financeLedgerAccountsCreateRoute = createRoute({
  getParentRoute: () => financeLedgerAccountsRoute,
  path: "create",
  component: lazyRouteComponent(
    () => import("./ledger/accounts/LedgerAccountFormPage"),
    "LedgerAccountCreatePage",
  ),
});
const financeLoansRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "finance/loans",
  component: lazyRouteComponent(() => import("./loans/LoansPage"), "LoansPage"),
});
const financeManualJournalIdRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "finance/manual-journal/$id",
  component: lazyRouteComponent(() => import("./journals/ManualJournalPage"), "ManualJournalPage"),
  validateSearch: manualJournalSearchSchema,
});
const financeRecurringJournalsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "finance/recurring-journals",
  component: lazyRouteComponent(() => import("./journals/RecurringJournalsPage"), "RecurringJournalsPage"),
});
const financeTaxCodesRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "finance/tax-codes",
});
const financeTaxCodesIndexRoute = createRoute({
  getParentRoute: () => financeTaxCodesRoute,
  path: "/",
  component: lazyRouteComponent(() => import("./ledger/taxCodes/TaxCodesPage"), "TaxCodesPage"),
  staticData: { listSettings: "tax-codes" },
  validateSearch: taxCodesSearchSchema,
  search: { middlewares: [stripSearchParams(taxCodesSearchDefaults)] },
});
const financeTaxCodesIdEditRoute = createRoute({
  getParentRoute: () => financeTaxCodesRoute,
  path: "$id/edit",
  component: lazyRouteComponent(() => import("./ledger/taxCodes/TaxCodeFormPage"), "TaxCodeEditPage"),
});
const financeTaxCodesCreateRoute = createRoute({
  getParentRoute: () => financeTaxCodesRoute,
  path: "create",
  component: lazyRouteComponent(() => import("./ledger/taxCodes/TaxCodeFormPage"), "TaxCodeCreatePage"),
});
const financeTaxReportSectionsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "finance/tax-report-sections",
});
const financeTaxReportSectionsIndexRoute = createRoute({
  getParentRoute: () => financeTaxReportSectionsRoute,
  path: "/",
  component: lazyRouteComponent(
    () => import("./ledger/reportSections/TaxReportSectionsPage"),
    "TaxReportSectionsPage",
  ),
});
const financeTaxReportSectionsIdEditRoute = createRoute({
  getParentRoute: () => financeTaxReportSectionsRoute,
  path: "$id/edit",
  component: lazyRouteComponent(
    () => import("./ledger/reportSections/TaxReportSectionFormPage"),
    "TaxReportSectionEditPage",
  ),
});
const financeTaxReportSectionsCreateRoute = createRoute({
  getParentRoute: () => financeTaxReportSectionsRoute,
  path: "create",
  component: lazyRouteComponent(
    () => import("./ledger/reportSections/TaxReportSectionFormPage"),
    "TaxReportSectionCreatePage",
  ),
});
const financeUnidentifiedReceiptsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "finance/unidentified-receipts",
  component: lazyRouteComponent(
    () => import("./expenses/UnidentifiedReceiptsPage"),
    "UnidentifiedReceiptsPage",
  ),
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
});
const fixedAssetsAssetsIndexRoute = createRoute({
  getParentRoute: () => fixedAssetsAssetsRoute,
  path: "/",
  component: lazyRouteComponent(() => import("./fixedAssets/AssetsPage"), "AssetsPage"),
});
const fixedAssetsAssetsIdRoute = createRoute({
  getParentRoute: () => fixedAssetsAssetsRoute,
  path: "$id",
  component: lazyRouteComponent(() => import("./fixedAssets/AssetPage"), "AssetPage"),
});
const fixedAssetsCategoriesRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "fixed-assets/categories",
  component: lazyRouteComponent(() => import("./fixedAssets/CategoriesPage"), "CategoriesPage"),
});
const fixedAssetsScheduleRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "fixed-assets/schedule",
  component: lazyRouteComponent(() => import("./fixedAssets/AssetSchedulePage"), "AssetSchedulePage"),
});
const paymentsInvoiceRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "payments/invoice",
  component: lazyRouteComponent(() => import("./payments/lists/InvoicePaymentsPage"), "InvoicePaymentsPage"),
  staticData: { listSettings: "invoice-payments" },
  validateSearch: invoicePaymentsSearchSchema,
  search: { middlewares: [stripSearchParams(paymentListSearchDefaults)] },
});
const paymentsPurchaseRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "payments/purchase",
  component: lazyRouteComponent(
    () => import("./payments/lists/PurchasePaymentsPage"),
    "PurchasePaymentsPage",
  ),
  staticData: { listSettings: "purchase-payments" },
  validateSearch: purchasePaymentsSearchSchema,
  search: { middlewares: [stripSearchParams(paymentListSearchDefaults)] },
});
const purchasesBillInboxRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "purchases/bill-inbox",
  component: lazyRouteComponent(() => import("./bills/inbox/BillInboxPage"), "BillInboxPage"),
});
const purchasesImportBillsRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "purchases/import-bills",
  component: lazyRouteComponent(() => import("./bills/import/ImportBillsPage"), "ImportBillsPage"),
});
const settingsBankAccountsRoute = createRoute({
  getParentRoute: () => settingsRoute,
  path: "bank-accounts",
});
const settingsBankAccountsIndexRoute = createRoute({
  getParentRoute: () => settingsBankAccountsRoute,
  path: "/",
  component: lazyRouteComponent(() => import("./bankAccounts/BankAccountsPage"), "BankAccountsPage"),
  staticData: { listSettings: "bank-accounts" },
  validateSearch: bankAccountsSearchSchema,
  search: { middlewares: [stripSearchParams(bankAccountsSearchDefaults)] },
});
const settingsBankAccountsIdEditRoute = createRoute({
  getParentRoute: () => settingsBankAccountsRoute,
  path: "$id/edit",
  component: lazyRouteComponent(() => import("./bankAccounts/BankAccountFormPage"), "BankAccountEditPage"),
});
const settingsBankAccountsCreateRoute = createRoute({
  getParentRoute: () => settingsBankAccountsRoute,
  path: "create",
  component: lazyRouteComponent(() => import("./bankAccounts/BankAccountFormPage"), "BankAccountCreatePage"),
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
  financeJournalEntriesRoute.addChildren([financeJournalEntriesIndexRoute, financeJournalEntriesIdRoute]),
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
  fixedAssetsAssetsRoute.addChildren([fixedAssetsAssetsIndexRoute, fixedAssetsAssetsIdRoute]),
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
