import { isDebitDocumentType } from "../../documents/model/documentTypes";
import type { MenuItem, MenuSection } from "../../foundation/navigation/menuTypes";
import {
  financeReports,
  operationsReports,
  productReports,
  purchaseReports,
  salesReports,
} from "../../reports/menu";

/** A document list entry with its quick-create button. */
function documents(label: string, icon: string, type: string): MenuItem {
  return {
    label,
    icon,
    to: "/documents/$type",
    params: { type },
    createTo: "/documents/$type/create",
    createParams: { type },
  };
}

const menuTable: MenuSection[] = [
  {
    key: "sales",
    label: "Sales",
    icon: "fa-long-arrow-alt-up",
    to: "/documents/$type",
    params: { type: "invoice" },
    type: "mega",
    columns: [
      {
        heading: "Invoicing",
        items: [
          documents("Invoices", "fa-file-invoice", "invoice"),
          documents("Credit Notes", "fa-file", "creditNote"),
          documents("Recurring invoices", "fa-sync-alt", "recurringInvoice"),
          documents("Proforma", "fa-file-alt", "proformaInvoice"),
        ],
      },
      {
        heading: "Payments",
        stack: true,
        items: [
          { label: "Payment Reminders", icon: "fa-bell", to: "/reminder-queue" },
          { label: "Invoice Payments", icon: "fa-credit-card", to: "/payments/invoice" },
        ],
      },
      {
        heading: "Orders",
        items: [
          documents("Quotes", "fa-file", "quote"),
          documents("Order Confirmations", "fa-check-square", "orderConfirmation"),
          documents("Packing Notes", "fa-truck", "packingNote"),
        ],
      },
      { heading: "Reports", items: salesReports },
    ],
  },
  {
    key: "purchases",
    label: "Procurement",
    icon: "fa-long-arrow-alt-down",
    to: "/documents/$type",
    params: { type: "purchase" },
    type: "mega",
    columns: [
      {
        heading: "Purchases",
        items: [
          documents("Purchase Invoices", "fa-file-alt", "purchase"),
          documents("Recurring purchases", "fa-sync-alt", "recurringPurchase"),
          documents("Purchase Orders", "fa-check-square", "purchaseOrder"),
          documents("Supplier Credit Notes", "fa-file-circle-minus", "purchaseCreditNote"),
        ],
      },
      {
        heading: "Payments",
        stack: true,
        items: [{ label: "Payments", icon: "fa-credit-card", to: "/payments/purchase" }],
      },
      {
        heading: "Procure-to-Pay",
        module: "procure_to_pay",
        items: [
          { label: "Goods Receipts", icon: "fa-dolly", to: "/procurement/goods-receipts" },
          { label: "Match Exceptions", icon: "fa-scale-balanced", to: "/procurement/match-exceptions" },
        ],
      },
      { heading: "Reports", items: purchaseReports },
    ],
  },
  {
    key: "crm",
    label: "CRM",
    icon: "fa-user",
    to: "/account",
    type: "mega",
    columns: [
      {
        heading: "Accounts",
        items: [
          { label: "Accounts", icon: "fa-user", to: "/account", createTo: "/account/create" },
          { label: "Contacts", icon: "fa-address-book", to: "/contact", createTo: "/contact/create" },
        ],
      },
      {
        heading: "Activities",
        stack: true,
        items: [
          { label: "Tasks", icon: "fa-tasks", to: "/crm/tasks" },
          { label: "Activity log", icon: "fa-stream", to: "/crm/activities" },
          { label: "Calendar", icon: "fa-calendar", to: "/calendar" },
          { label: "Workflows", icon: "fa-bolt", to: "/crm/workflows" },
        ],
      },
      {
        heading: "Marketing",
        items: [
          {
            label: "Mailing Lists",
            icon: "fa-bullhorn",
            to: "/crm/mailing-lists",
            createTo: "/crm/mailing-lists",
            createSearch: { modal: "new" },
          },
          {
            label: "Campaigns",
            icon: "fa-envelope-open-text",
            to: "/crm/mailing-campaigns",
            createTo: "/crm/mailing-campaigns",
            createSearch: { modal: "new" },
          },
        ],
      },
      {
        heading: "Sales pipeline",
        stack: true,
        module: "crm",
        items: [
          { label: "Leads", icon: "fa-user-plus", to: "/crm/leads" },
          { label: "Opportunities", icon: "fa-columns", to: "/crm/pipeline" },
          { label: "Forecast", icon: "fa-chart-line", to: "/crm/forecast" },
        ],
      },
    ],
  },
  {
    key: "products",
    label: "Products",
    icon: "fa-shopping-cart",
    to: "/product",
    type: "mega",
    columns: [
      {
        heading: "Catalog",
        items: [
          { label: "Products", icon: "fa-shopping-cart", to: "/product", createTo: "/product/create" },
          {
            label: "Groups",
            icon: "fa-object-group",
            to: "/product-group",
            createTo: "/product-group/create",
          },
          {
            label: "Categories",
            icon: "fa-folder-open",
            to: "/product-category",
            createTo: "/product-category/create",
          },
          {
            label: "Price Lists",
            icon: "fa-list-ol",
            to: "/product/price-lists",
            createTo: "/product/price-lists/create",
          },
          {
            label: "Catalogs",
            icon: "fa-book",
            to: "/product/catalogs",
            createTo: "/product/catalogs/create",
          },
        ],
      },
      {
        heading: "Manufacturing",
        module: "manufacturing",
        items: [
          { label: "Work Orders", icon: "fa-industry", to: "/manufacturing/work-orders" },
          { label: "Planning", icon: "fa-clipboard-check", to: "/manufacturing/planning" },
          { label: "Bills of Materials", icon: "fa-list", to: "/manufacturing/boms" },
          { label: "Routings", icon: "fa-route", to: "/manufacturing/routings" },
          { label: "Work Centers", icon: "fa-warehouse", to: "/manufacturing/work-centers" },
        ],
      },
      {
        heading: "Inventory",
        module: "inventory",
        items: [
          { label: "Warehouses", icon: "fa-warehouse", to: "/inventory/warehouses" },
          { label: "Transfers", icon: "fa-exchange-alt", to: "/inventory/transfers" },
          { label: "Stock Counts", icon: "fa-clipboard-list", to: "/inventory/counts" },
        ],
      },
      {
        heading: "Online Store",
        stack: true,
        module: "webshop",
        items: [{ label: "Stores", icon: "fa-store", to: "/shop/stores" }],
      },
      {
        heading: "Point of Sale",
        stack: true,
        module: "pos",
        items: [
          { label: "Registers", icon: "fa-cash-register", to: "/pos/registers" },
          { label: "Cashiers", icon: "fa-user-tag", to: "/pos/cashiers" },
        ],
      },
      { heading: "Reports", items: productReports },
    ],
  },
  {
    key: "projects",
    label: "Operations",
    icon: "fa-calendar",
    to: "/project",
    type: "mega",
    module: "projects",
    columns: [
      {
        heading: "Projects",
        items: [
          { label: "Projects", icon: "fa-calendar", to: "/project", createTo: "/project/create" },
          { label: "Tasks", icon: "fa-tasks", to: "/project/tasks", createTo: "/project/tasks/create" },
          { label: "Teams", icon: "fa-users", to: "/project/teams", createTo: "/project/teams/create" },
          { label: "Approvals", icon: "fa-check-square", to: "/project/approvals" },
        ],
      },
      {
        heading: "Timesheets",
        stack: true,
        items: [
          {
            label: "Timesheets",
            icon: "fa-clock",
            to: "/timesheet",
            createTo: "/timesheet",
            createSearch: { modal: "new" },
          },
          { label: "Corrections", icon: "fa-pen", to: "/timesheet/corrections" },
        ],
      },
      {
        heading: "HR",
        items: [
          { label: "Employees", icon: "fa-id-badge", to: "/hrm/employees" },
          { label: "Contracts", icon: "fa-file-signature", to: "/hrm/contracts" },
          { label: "Departments", icon: "fa-sitemap", to: "/hrm/departments" },
          { label: "Leave", icon: "fa-umbrella-beach", to: "/hrm/leave" },
          { label: "Expense claims", icon: "fa-receipt", to: "/hrm/expense-claims" },
          { label: "Payroll", icon: "fa-money-check-dollar", to: "/hrm/payroll" },
          { label: "Payroll components", icon: "fa-sliders", to: "/hrm/payroll-components" },
        ],
      },
      { heading: "Reports", items: operationsReports },
    ],
  },
  {
    key: "reports",
    label: "Reports",
    icon: "fa-chart-bar",
    to: "/dashboard",
    type: "mega",
    companySetting: "showReportsMenu",
    columns: [
      { heading: "Sales", items: salesReports },
      { heading: "Products", stack: true, items: productReports },
      { heading: "Procurement", items: purchaseReports },
      { heading: "Operations", stack: true, module: "projects", items: operationsReports },
      { heading: "Finance", items: financeReports },
    ],
  },
  {
    key: "finance",
    label: "Finance",
    icon: "fa-coins",
    to: "/finance/ledger-accounts",
    type: "mega",
    columns: [
      {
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
      },
      {
        heading: "Budgeting",
        module: "budgeting",
        items: [
          { label: "Cost Centers", icon: "fa-sitemap", to: "/budgeting/cost-centers" },
          { label: "Budgets", icon: "fa-coins", to: "/budgeting/budgets" },
        ],
      },
      {
        heading: "Fixed Assets",
        module: "fixed_assets",
        items: [
          { label: "Asset Register", icon: "fa-building", to: "/fixed-assets/assets" },
          { label: "Categories", icon: "fa-layer-group", to: "/fixed-assets/categories" },
          { label: "Asset Schedule", icon: "fa-table-list", to: "/fixed-assets/schedule" },
        ],
      },
      { heading: "Reports", items: financeReports },
    ],
  },
];

function isDebitNoteEntry(item: MenuItem): boolean {
  return isDebitDocumentType(item.params?.type ?? "");
}

/** The menus offer no debit notes: every entry for one is dropped. */
export function withoutDebitNotes(sections: MenuSection[]): MenuSection[] {
  return sections.map((section) => ({
    ...section,
    ...(section.items ? { items: section.items.filter((item) => !isDebitNoteEntry(item)) } : {}),
    ...(section.columns
      ? {
          columns: section.columns.map((column) => ({
            ...column,
            items: column.items.filter((item) => !isDebitNoteEntry(item)),
          })),
        }
      : {}),
  }));
}

/** The seven top menus, each a panel of columns. */
export const topMenus: MenuSection[] = withoutDebitNotes(menuTable);
