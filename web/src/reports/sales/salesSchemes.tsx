import { translate } from "../../foundation/i18n/i18n";
import { Alert } from "../../foundation/ui/Badge";
import { rowsAt, toNumber, valueAt } from "../model/answerPaths";
import { sendsPerDate } from "../model/salesFigures";
import { reportExportPaths } from "../scheme/reportExportPaths";
import type { BlockSpec, ReportScheme, TileSpec } from "../scheme/reportScheme";
import { SalesTransactionsCard } from "./SalesTransactionsCard";
import { UserDocumentsReport } from "./UserDocumentsReport";
import { EcommerceFilter } from "./EcommerceFilter";

const blue = "rgba(54, 162, 235, 0.8)";
const red = "rgba(255, 99, 132, 0.8)";
const documentList = (label: string, type: string) => ({ label, to: "/documents/$type", params: { type } });

const quoteTiles = (path: string): TileSpec[] => [
  { label: "Draft", path: `${path}.concept`, kind: "stat" },
  { label: "Open", path: `${path}.open`, kind: "stat", tone: "warning" },
  { label: "Approved", path: `${path}.approved`, kind: "stat", tone: "success" },
  { label: "Discussion", path: `${path}.discussion`, kind: "stat", tone: "info" },
  { label: "Expired", path: `${path}.expired`, kind: "stat", tone: "danger" },
  { label: "Lost", path: `${path}.lost`, kind: "stat" },
];

const monthlyLine = (title: string): BlockSpec => ({
  kind: "line",
  title,
  labels: "monthlyChart.labels",
  series: [
    { label: "This year", path: "monthlyChart.thisYear" },
    { label: "Last year", path: "monthlyChart.lastYear", dashed: true },
  ],
});

function recurringBlocks(kind: "invoice" | "purchase"): BlockSpec[] {
  const invoices = kind === "invoice";
  const color = invoices ? blue : red;
  const party = invoices ? "Customer" : "Supplier";
  return [
    {
      kind: "strip",
      title: invoices ? "Recurring invoices" : "Recurring purchases",
      tiles: [
        { label: "Scheduled this month", path: "kpi.dueThisWeek", kind: "value", tone: "info" },
        {
          label: "Last 30 days",
          path: invoices ? "kpi.sentThisMonth" : "kpi.sentLast30Days",
          kind: "value",
          tone: "info",
        },
        { label: "Expiring soon", path: "kpi.expiringSoon", kind: "value", tone: "danger" },
        { label: "Paused", path: "kpi.pausedCount", kind: "value", tone: "warning" },
        { label: "Active", path: "kpi.activeCount", kind: "value", tone: "success" },
        { label: "Total value", path: "kpi.totalActiveValue", kind: "money", tone: "success" },
      ],
    },
    {
      kind: "bar",
      title: "Top recurring by value",
      data: { rows: "topByAmount", label: "account", value: "amount" },
      label: "Amount",
      color: "#6f42c1",
      horizontal: true,
      empty: invoices ? "No active recurring invoices." : "No active recurring purchases.",
    },
    {
      kind: "bar",
      title: "Upcoming schedule (next 90 days)",
      toolbarTitle: "Upcoming schedule",
      data: { compute: (answer) => sendsPerDate(rowsAt(answer, "upcomingSchedule")) },
      label: "Scheduled",
      color,
      empty: "No upcoming sends in the next 90 days.",
    },
    {
      kind: "bar",
      title: "Created history",
      data: { labels: "createdHistory.labels", values: "createdHistory.thisYear" },
      label: "Created",
      color,
    },
    {
      kind: "doughnut",
      title: "Cycle distribution",
      data: {
        rows: "cycleDistribution",
        label: "recurring_cycle",
        value: "cycle_count",
        labelSuffix: " days",
      },
      empty: translate("paragraph.no_data", "No data."),
    },
    {
      kind: "doughnut",
      title: "Status overview",
      data: {
        compute: (answer) => ({
          labels: ["Active", "Paused", "Expiring soon"],
          values: ["kpi.activeCount", "kpi.pausedCount", "kpi.expiringSoon"].map((path) =>
            toNumber(valueAt(answer, path)),
          ),
        }),
      },
      colors: ["rgba(40,167,69,0.85)", "rgba(255,193,7,0.85)", "rgba(220,53,69,0.85)"],
      empty: "No recurring schedules.",
    },
    {
      kind: "bar",
      title: invoices
        ? "Forecast — projected revenue (next 6 months)"
        : "Forecast — projected spend (next 6 months)",
      toolbarTitle: "Forecast",
      data: { labels: "forecastChartData.labels", values: "forecastChartData.values" },
      label: "Projected",
      color: "#3366cc",
      show: "positive",
      empty: "No active recurring schedules to project.",
    },
    {
      kind: "bar",
      title: invoices ? "Customers" : "Suppliers",
      data: {
        rows: invoices ? "topCustomers" : "topSuppliers",
        label: "account_name",
        value: "yearly_run_rate",
      },
      label: "Yearly run-rate",
      color: "#198754",
      horizontal: true,
      empty: translate("paragraph.no_data", "No data."),
    },
    {
      kind: "table",
      title: "Upcoming schedule (next 90 days)",
      rows: "upcomingSchedule",
      scrollClass: "qv-scroll-320",
      empty: "No upcoming sends in the next 90 days.",
      columns: [
        { key: "sendDate", label: "Next date", format: "date" },
        { key: "documentNumber", label: "Document" },
        { key: "account", label: party },
        { key: "sendUntil", label: "Send until", format: "date" },
        { key: "cycle", label: "Cycle" },
        { key: "amount", label: "Amount", format: "money" },
      ],
    },
    {
      kind: "table",
      title: "Recent sends",
      rows: "recentSends",
      scrollClass: "qv-scroll-360",
      empty: "No recent sends.",
      columns: [
        { key: "dateSent", label: "Sent", format: "date" },
        { key: "account", label: party },
        { key: "documentNumber", label: "Document" },
        { key: "amount", label: "Amount", format: "money" },
      ],
    },
  ];
}

/** The sales and purchase report pages by address. */
export const salesSchemes = {
  "/report/invoices": {
    account: { list: "customers", param: "customerId", label: "Customer" },
    headerLink: documentList("Invoice list", "invoice"),
    blocks: [
      {
        kind: "strip",
        title: "Invoices",
        tiles: [
          { label: "Concept invoices", path: "tiles.concept", kind: "stat" },
          { label: "Open invoices", path: "tiles.open", kind: "stat", tone: "info" },
          { label: "Expired invoices", path: "tiles.expired", kind: "stat", tone: "danger" },
          { label: "Invoices total", path: "tiles.total", kind: "stat", tone: "info" },
        ],
      },
      {
        kind: "strip",
        title: "Reminders",
        tiles: [
          { label: "Reminder — 1st", path: "tiles.reminderFirst", kind: "stat", tone: "info" },
          { label: "Reminder — 2nd", path: "tiles.reminderSecond", kind: "stat", tone: "warning" },
          { label: "Final reminder", path: "tiles.reminderLast", kind: "stat", tone: "danger" },
        ],
      },
      {
        kind: "strip",
        title: "Credit notes",
        tiles: [{ label: "Credit notes", path: "tiles.creditNotes", kind: "stat" }],
      },
      {
        kind: "strip",
        title: "Payments",
        tiles: [
          { label: "Invoices paid", path: "tiles.paid", kind: "stat", tone: "success" },
          { label: "Invoices underpaid", path: "tiles.paidTooLess", kind: "stat", tone: "info" },
          { label: "Invoices overpaid", path: "tiles.paidTooMuch", kind: "stat", tone: "info" },
          { label: "Invoices credited", path: "tiles.credited", kind: "stat", tone: "warning" },
        ],
      },
      monthlyLine("Revenue per month"),
      {
        kind: "doughnut",
        title: "Payment status",
        data: { labels: "paymentBreakdown.labels", values: "paymentBreakdown.values" },
        empty: "No payment data for this period.",
      },
      {
        kind: "bar",
        title: "Invoices per month",
        data: { labels: "monthlyChart.labels", values: "monthlyChart.thisYear" },
        label: "Invoices",
        color: "#3366cc",
      },
      {
        kind: "custom",
        key: "transactions",
        render: (answer) => <SalesTransactionsCard rows={rowsAt(answer, "salesTransactions")} />,
      },
    ],
  },
  "/report/quotes": {
    account: { list: "customers", param: "customerId", label: "Customer" },
    headerLink: documentList("Quote list", "quote"),
    blocks: [
      {
        kind: "custom",
        key: "ytd",
        render: (answer) =>
          toNumber(answer.ytd) > 0 ? (
            <Alert tone="info">
              {translate("label.year_to_date_colon", "Year to date:")} {String(answer.ytd)}
              {translate("label.quotes_suffix", " quotes")}
            </Alert>
          ) : null,
      },
      { kind: "strip", title: "Quotes", tiles: quoteTiles("tiles") },
      monthlyLine("Quote value per month"),
      {
        kind: "doughnut",
        title: "Quote status",
        data: { labels: "statusBreakdown.labels", values: "statusBreakdown.values" },
        empty: "No quotes for this period.",
      },
    ],
  },
  "/report/orders": {
    title: "Order confirmation report",
    exports: {
      path: "/api/v1/documents/export?documentType=orderConfirmation",
      withSearch: false,
      place: "header",
    },
    blocks: [
      { kind: "strip", title: "Order confirmations", tiles: quoteTiles("tiles") },
      {
        kind: "doughnut",
        title: "Status breakdown",
        toolbarTitle: "Order status",
        data: { labels: "statusBreakdown.labels", values: "statusBreakdown.values" },
        empty: "No order confirmations for this period.",
      },
    ],
  },
  "/report/customers": {
    account: { list: "customers", param: "customerId", label: "Customer" },
    headerLink: { label: "Customer list", to: "/account" },
    blocks: [
      {
        kind: "strip",
        title: "Customers",
        tiles: [
          { label: "Total customers", path: "tiles.totalCustomers", kind: "value", tone: "info" },
          { label: "New this month", path: "tiles.newCustomersThisMonth", kind: "value", tone: "success" },
        ],
      },
      {
        kind: "bar",
        title: "Revenue top 10 customers",
        data: { labels: "chartData.labels", values: "chartData.values" },
        label: "Revenue",
        color: blue,
      },
    ],
  },
  "/report/supplier": {
    account: { list: "suppliers", param: "supplierId", label: "Supplier" },
    headerLink: { label: "Supplier list", to: "/account", search: { role: "supplier" } },
    exports: { path: reportExportPaths.supplier, withSearch: true, place: "toolbar" },
    blocks: [
      {
        kind: "strip",
        title: "Suppliers",
        tiles: [{ label: "Total suppliers", path: "tiles.totalSuppliers", kind: "value", tone: "info" }],
      },
      {
        kind: "bar",
        title: "Cost top 10 suppliers",
        data: { labels: "chartData.labels", values: "chartData.values" },
        label: "Cost",
        color: red,
      },
    ],
  },
  "/report/products": {
    headerLink: { label: "Product list", to: "/product" },
    exports: { path: reportExportPaths.products, withSearch: true, place: "toolbar" },
    blocks: [
      {
        kind: "strip",
        title: "Products",
        tiles: [
          { label: "Total products", path: "tiles.productCount", kind: "value", tone: "info" },
          { label: "Avg purchase price", path: "tiles.purchasePriceAverage", kind: "money" },
          { label: "Avg sale price", path: "tiles.salePriceAverage", kind: "money", tone: "success" },
          { label: "Avg revenue", path: "tiles.productRevenueAverage", kind: "money", tone: "info" },
          { label: "New this month", path: "tiles.newProductsThisMonth", kind: "value", tone: "success" },
        ],
      },
      {
        kind: "bar",
        title: "Revenue top 10 products",
        data: { labels: "revenueChartData.labels", values: "revenueChartData.values" },
        label: "Revenue",
        color: blue,
      },
      {
        kind: "bar",
        title: "Cost top 10 products",
        data: { labels: "costChartData.labels", values: "costChartData.values" },
        label: "Cost",
        color: red,
      },
    ],
  },
  "/report/procurement": {
    account: { list: "suppliers", param: "supplierId", label: "Supplier" },
    headerLink: documentList("Purchase list", "purchase"),
    exports: { path: reportExportPaths.procurement, withSearch: true, place: "toolbar" },
    blocks: [
      {
        kind: "strip",
        title: "Purchases",
        tiles: [
          { label: "Draft", path: "purchaseTiles.concept", kind: "stat" },
          { label: "Open", path: "purchaseTiles.open", kind: "stat", tone: "warning" },
          { label: "Expired", path: "purchaseTiles.expired", kind: "stat", tone: "danger" },
          { label: "Made final", path: "purchaseTiles.final", kind: "stat", tone: "success" },
        ],
      },
      {
        kind: "strip",
        title: "Purchase order",
        tiles: [
          { label: "Draft", path: "poTiles.concept", kind: "stat" },
          { label: "Open", path: "poTiles.open", kind: "stat", tone: "warning" },
          { label: "Made final", path: "poTiles.final", kind: "stat", tone: "success" },
        ],
      },
      {
        kind: "strip",
        title: "Credit notes",
        tiles: [{ label: "Credit notes", path: "purchaseTiles.credited", kind: "stat" }],
      },
      {
        kind: "strip",
        title: "Payments",
        tiles: [
          { label: "Paid", path: "purchaseTiles.paid", kind: "stat", tone: "success" },
          { label: "Underpaid", path: "purchaseTiles.paidTooLess", kind: "stat", tone: "info" },
          { label: "Overpaid", path: "purchaseTiles.paidTooMuch", kind: "stat", tone: "info" },
          { label: "Credited", path: "purchaseTiles.credited", kind: "stat", tone: "warning" },
        ],
      },
      {
        kind: "line",
        title: "Purchases per month",
        labels: "monthlyChart.labels",
        series: [
          { label: "Purchases", path: "monthlyChart.thisYear", color: "rgba(255, 99, 132, 0.9)" },
          { label: "Purchases - last year", path: "monthlyChart.lastYear", dashed: true },
        ],
      },
      {
        kind: "doughnut",
        title: "Payments",
        data: { labels: "statusBreakdown.labels", values: "statusBreakdown.values" },
        empty: "No payment data for this period.",
      },
      {
        kind: "bar",
        title: "Purchase total per month",
        data: { labels: "monthlyChart.labels", values: "monthlyChart.thisYear" },
        label: String(new Date().getFullYear()),
        color: red,
      },
      {
        kind: "bar",
        title: "Purchase orders total per month",
        data: { labels: "monthlyChart.labels", values: "purchaseOrdersChart" },
        label: String(new Date().getFullYear()),
        color: blue,
      },
      {
        kind: "bar",
        title: "Suppliers",
        data: { labels: "suppliersChart.labels", values: "suppliersChart.values" },
        label: "Cost",
        color: "#198754",
        horizontal: true,
        show: "positive",
        empty: "No supplier cost data for this period.",
      },
    ],
  },
  "/report/ecommerce": {
    blocks: [
      {
        kind: "custom",
        key: "filter",
        render: (answer, search) => <EcommerceFilter answer={answer} search={search} />,
      },
      {
        kind: "strip",
        title: "Webshop",
        onlyPresent: true,
        tiles: [
          { label: "Invoices", path: "invoiceTiles", kind: "stat", tone: "success" },
          { label: "Credit notes", path: "creditNoteTiles", kind: "stat", tone: "warning" },
          { label: "Customers", path: "customerTiles", kind: "stat", tone: "info" },
          { label: "Products", path: "productTiles", kind: "stat", tone: "info" },
        ],
      },
      {
        kind: "bar",
        title: "Revenue per month",
        data: { labels: "revenueChartData.labels", values: "revenueChartData.values" },
        label: "Revenue",
        color: blue,
      },
      {
        kind: "bar",
        title: "Products per month",
        data: { labels: "productsChartData.labels", values: "productsChartData.values" },
        label: "Products",
        color: "rgba(75, 192, 192, 0.8)",
      },
    ],
  },
  "/report/recurring-invoices": {
    title: "Recurring invoice dashboard",
    account: { list: "customers", param: "accountId", label: "Customer" },
    headerLink: documentList("Recurring invoice list", "recurringInvoice"),
    exports: { path: reportExportPaths.recurringInvoices, withSearch: false, place: "toolbar" },
    blocks: recurringBlocks("invoice"),
  },
  "/report/recurring-purchases": {
    title: "Recurring purchase dashboard",
    account: { list: "suppliers", param: "accountId", label: "Supplier" },
    headerLink: documentList("Recurring purchase list", "recurringPurchase"),
    exports: { path: reportExportPaths.recurringPurchases, withSearch: false, place: "toolbar" },
    blocks: recurringBlocks("purchase"),
  },
  "/report/user-documents": {
    title: "User document report",
    exports: { path: reportExportPaths.userDocuments, withSearch: false, place: "header" },
    blocks: [
      { kind: "custom", key: "documents", render: (answer) => <UserDocumentsReport answer={answer} /> },
    ],
  },
} satisfies Record<string, ReportScheme>;
