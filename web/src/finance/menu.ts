import type { MenuColumn, MenuItem } from "../foundation/navigation/menuTypes";

/** Where the Finance section leads. */
export const financeTarget = { to: "/finance/ledger-accounts" };

export const invoicePaymentsEntry: MenuItem = {
  label: "Invoice Payments",
  icon: "fa-credit-card",
  to: "/payments/invoice",
};

export const purchasePaymentsColumn: MenuColumn = {
  heading: "Payments",
  stack: true,
  items: [{ label: "Payments", icon: "fa-credit-card", to: "/payments/purchase" }],
};

export const bookkeepingColumn: MenuColumn = {
  heading: "Bookkeeping",
  items: [
    { label: "Bank Transactions", icon: "fa-list", to: "/finance/bank-transactions" },
    { label: "Bank Statements", icon: "fa-file-alt", to: "/finance/bank-statements" },
    { label: "Bank Feeds", icon: "fa-plug", to: "/finance/bank-feeds", regimes: ["sales_us"] },
    {
      label: "Unidentified Receipts",
      icon: "fa-question-circle",
      to: "/finance/unidentified-receipts",
    },
    { label: "Maintenance Billing", icon: "fa-file-invoice-dollar", to: "/finance/demand-runs" },
    { label: "Journal Entries", icon: "fa-book", to: "/finance/journal-entries" },
    { label: "Recurring Journal Entries", icon: "fa-redo", to: "/finance/recurring-journals" },
    { label: "Loans", icon: "fa-landmark", to: "/finance/loans" },
    { label: "Expenses", icon: "fa-receipt", to: "/finance/expenses" },
    { label: "Ledger Accounts", icon: "fa-book", to: "/finance/ledger-accounts" },
    { label: "Tally", icon: "fa-exchange-alt", to: "/extensions/tally-import", regimes: ["gst_in"] },
  ],
};

export const budgetingColumn: MenuColumn = {
  heading: "Budgeting",
  module: "budgeting",
  items: [
    { label: "Cost Centers", icon: "fa-sitemap", to: "/budgeting/cost-centers" },
    { label: "Budgets", icon: "fa-coins", to: "/budgeting/budgets" },
  ],
};

export const fixedAssetsColumn: MenuColumn = {
  heading: "Fixed Assets",
  module: "fixed_assets",
  items: [
    { label: "Asset Register", icon: "fa-building", to: "/fixed-assets/assets" },
    { label: "Categories", icon: "fa-layer-group", to: "/fixed-assets/categories" },
    { label: "Asset Schedule", icon: "fa-table-list", to: "/fixed-assets/schedule" },
  ],
};

// Settings entries.

export const financeSettings: MenuItem[] = [
  { label: "Tax Codes", icon: "fa-file", to: "/finance/tax-codes" },
  { label: "Ledger Accounts", icon: "fa-book", to: "/finance/ledger-accounts" },
  { label: "Tax Sections", icon: "fa-file-alt", to: "/finance/tax-report-sections" },
  { label: "Banks", icon: "fa-university", to: "/settings/bank-accounts" },
];
