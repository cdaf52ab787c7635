/** The export addresses of the reports that export through a shared address. */
export const reportExportPaths = {
  products: "/api/v1/report/products/export",
  productStock: "/api/v1/report/product-stock/export",
  stockMutations: "/api/v1/report/stock-mutations/export",
  projects: "/api/v1/report/projects/export",
  userDocuments: "/api/v1/report/user-documents/export",
  procurement: "/api/v1/report/procurement/export",
  supplier: "/api/v1/report/supplier/export",
  timesheets: "/api/v1/report/timesheets/export",
  recurringInvoices: "/api/v1/report/recurring-invoices/export",
  recurringPurchases: "/api/v1/report/recurring-purchases/export",
  integrationConnectors: "/api/v1/report/integration-connectors/export",
} as const;
