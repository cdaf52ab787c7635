import { peppolRegimes } from "../shared/documents/documentTypes";
import type { MenuItem } from "../foundation/navigation/menuTypes";

/** Where the Reports section leads. */
export const reportsTarget = { to: "/dashboard" };

// Each report list appears twice: in its section's "Reports" column and in the reports section.

export const salesReports: MenuItem[] = [
  { label: "Invoice report", icon: "fa-chart-bar", to: "/report/invoices" },
  { label: "Quote report", icon: "fa-chart-bar", to: "/report/quotes" },
  { label: "Customer report", icon: "fa-user", to: "/report/customers" },
  { label: "Ecommerce", icon: "fa-chart-pie", to: "/report/ecommerce" },
  { label: "PEPPOL Out", icon: "fa-paper-plane", to: "/report/peppol-outbound", regimes: peppolRegimes },
  { label: "Recurring invoice report", icon: "fa-sync-alt", to: "/report/recurring-invoices" },
];

export const purchaseReports: MenuItem[] = [
  { label: "Procurement report", icon: "fa-chart-pie", to: "/report/procurement" },
  { label: "Supplier report", icon: "fa-user-tie", to: "/report/supplier" },
  { label: "Picklist", icon: "fa-cart-plus", to: "/report/picklist" },
  { label: "PEPPOL In", icon: "fa-inbox", to: "/report/peppol-inbound", regimes: peppolRegimes },
  { label: "Recurring purchase report", icon: "fa-sync-alt", to: "/report/recurring-purchases" },
];

export const productReports: MenuItem[] = [
  { label: "Product report", icon: "fa-chart-pie", to: "/report/products" },
  { label: "Stock report", icon: "fa-boxes-stacked", to: "/report/stock" },
  { label: "Webshop sales report", icon: "fa-store", to: "/report/store-sales", module: "webshop" },
  { label: "POS sales report", icon: "fa-cash-register", to: "/report/pos-sales", module: "pos" },
];

export const operationsReports: MenuItem[] = [
  { label: "Project report", icon: "fa-calendar", to: "/report/projects" },
  { label: "Timesheet report", icon: "fa-clock", to: "/report/timesheets" },
  { label: "Task report", icon: "fa-tasks", to: "/report/tasks" },
];

export const financeReports: MenuItem[] = [
  { label: "Tax Declaration", icon: "fa-list-alt", to: "/report/tax-return" },
  { label: "GSTR-1", icon: "fa-file-invoice", to: "/report/gstr-1", regimes: ["gst_in"] },
  { label: "GSTR-3B", icon: "fa-file-invoice", to: "/report/gstr-3b", regimes: ["gst_in"] },
  { label: "GSTR-2B check", icon: "fa-list-check", to: "/report/gstr-2b", regimes: ["gst_in"] },
  {
    label: "Sales Tax Liability",
    icon: "fa-file-invoice-dollar",
    to: "/report/sales-tax-liability",
    regimes: ["sales_us"],
  },
  { label: "1099 report", icon: "fa-file-invoice-dollar", to: "/report/1099", regimes: ["sales_us"] },
  { label: "P&L", icon: "fa-chart-line", to: "/report/profit-and-loss" },
  { label: "Balance Sheet", icon: "fa-chart-line", to: "/report/balance" },
  { label: "Ledger report", icon: "fa-book", to: "/report/ledger-account" },
];
