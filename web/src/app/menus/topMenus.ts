import * as accounts from "../../accounts/menu";
import * as documents from "../../documents/menu";
import { isDebitDocumentType } from "../../shared/documents/documentTypes";
import * as finance from "../../finance/menu";
import type { MenuItem, MenuSection } from "../../foundation/navigation/menuTypes";
import * as pos from "../../pos/menu";
import * as products from "../../products/menu";
import * as projects from "../../projects/menu";
import * as reports from "../../reports/menu";

// The sections and their order are the frame's; each column comes from the subsystem that owns its pages.
const menuTable: MenuSection[] = [
  {
    key: "sales",
    label: "Sales",
    icon: "fa-long-arrow-alt-up",
    ...documents.salesTarget,
    type: "mega",
    columns: [
      documents.invoicingColumn,
      {
        heading: "Payments",
        stack: true,
        items: [documents.paymentRemindersEntry, finance.invoicePaymentsEntry],
      },
      documents.ordersColumn,
      { heading: "Reports", items: reports.salesReports },
    ],
  },
  {
    key: "purchases",
    label: "Procurement",
    icon: "fa-long-arrow-alt-down",
    ...documents.purchasesTarget,
    type: "mega",
    columns: [
      documents.purchasesColumn,
      finance.purchasePaymentsColumn,
      products.procureToPayColumn,
      { heading: "Reports", items: reports.purchaseReports },
    ],
  },
  {
    key: "crm",
    label: "CRM",
    icon: "fa-user",
    ...accounts.crmTarget,
    type: "mega",
    columns: [
      accounts.accountsColumn,
      accounts.activitiesColumn,
      accounts.marketingColumn,
      accounts.salesPipelineColumn,
    ],
  },
  {
    key: "products",
    label: "Products",
    icon: "fa-shopping-cart",
    ...products.productsTarget,
    type: "mega",
    columns: [
      products.catalogColumn,
      products.manufacturingColumn,
      products.inventoryColumn,
      pos.onlineStoreColumn,
      pos.pointOfSaleColumn,
      { heading: "Reports", items: reports.productReports },
    ],
  },
  {
    key: "projects",
    label: "Operations",
    icon: "fa-calendar",
    ...projects.operationsTarget,
    type: "mega",
    module: "projects",
    columns: [
      projects.projectsColumn,
      projects.timesheetsColumn,
      projects.hrColumn,
      { heading: "Reports", items: reports.operationsReports },
    ],
  },
  {
    key: "reports",
    label: "Reports",
    icon: "fa-chart-bar",
    ...reports.reportsTarget,
    type: "mega",
    companySetting: "showReportsMenu",
    columns: [
      { heading: "Sales", items: reports.salesReports },
      { heading: "Products", stack: true, items: reports.productReports },
      { heading: "Procurement", items: reports.purchaseReports },
      { heading: "Operations", stack: true, module: "projects", items: reports.operationsReports },
      { heading: "Finance", items: reports.financeReports },
    ],
  },
  {
    key: "finance",
    label: "Finance",
    icon: "fa-coins",
    ...finance.financeTarget,
    type: "mega",
    columns: [
      finance.bookkeepingColumn,
      finance.budgetingColumn,
      finance.fixedAssetsColumn,
      { heading: "Reports", items: reports.financeReports },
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
