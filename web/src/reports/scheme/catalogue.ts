import {
  nonEmptySearchText,
  searchChoiceOr,
  searchFlag,
  searchSchema,
  searchTextOr,
  type SearchField,
  type SearchShape,
} from "../../foundation/format/searchSchema";
import type { DatePreset } from "../../foundation/ui/reportBlocks/datePresets";

// Every report page: its address, the service report it reads and its search parameters.
// What a page shows lives with its concern (sales/, ledger/ …) and loads with the page.

export type CatalogueEntry = {
  path: string;
  /** The service report (GET /api/v1/report/<name>). */
  name: string;
  /** The period the page asks for when the address names none. */
  defaultFilter?: DatePreset;
  /** The period parameters of the common filter bar. */
  period?: boolean;
  /** Other text parameters kept in the address. */
  keys?: readonly string[];
  flags?: readonly string[];
  /** The name the answer is kept under when it differs from the report's. */
  cacheName?: string;
};

export const stockTabs = ["balance", "reorder", "movements"] as const;

export const reportCatalogue = [
  { path: "/report/1099", name: "1099", keys: ["year"] },
  { path: "/report/balance", name: "balance", period: true, flags: ["showZero"] },
  {
    path: "/report/customers",
    name: "customers",
    period: true,
    defaultFilter: "thisQuarter",
    keys: ["customerId"],
  },
  { path: "/report/ecommerce", name: "ecommerce", keys: ["fromDate", "toDate", "channel"] },
  { path: "/report/gstr-1", name: "gstr-1", period: true },
  { path: "/report/gstr-3b", name: "gstr-3b", period: true },
  {
    path: "/report/integration-connectors",
    name: "integration-connectors",
    keys: ["type", "dateFrom", "dateTo"],
  },
  {
    path: "/report/invoices",
    name: "invoices",
    period: true,
    defaultFilter: "thisQuarter",
    keys: ["customerId"],
  },
  { path: "/report/ledger-account", name: "ledger-account", keys: ["ledgerAccountId", "fromDate", "toDate"] },
  { path: "/report/orders", name: "orders", period: true, defaultFilter: "thisQuarter" },
  { path: "/report/peppol-outbound", name: "peppol-outbound", keys: ["action"] },
  { path: "/report/picklist", name: "picklist", keys: ["fromDate", "toDate"] },
  {
    path: "/report/pos-sales",
    name: "pos-sales",
    period: true,
    defaultFilter: "thisMonth",
    keys: ["registerId"],
  },
  {
    path: "/report/procurement",
    name: "procurement",
    period: true,
    defaultFilter: "thisQuarter",
    keys: ["supplierId"],
  },
  { path: "/report/products", name: "products", period: true, defaultFilter: "thisQuarter" },
  { path: "/report/profit-and-loss", name: "profit-and-loss", period: true, flags: ["showZero"] },
  {
    path: "/report/projects",
    name: "projects",
    period: true,
    defaultFilter: "thisQuarter",
    keys: ["projectId"],
  },
  {
    path: "/report/quotes",
    name: "quotes",
    period: true,
    defaultFilter: "thisQuarter",
    keys: ["customerId"],
  },
  {
    path: "/report/recurring-invoices",
    name: "recurring-invoices",
    period: true,
    defaultFilter: "thisQuarter",
    keys: ["accountId"],
  },
  {
    path: "/report/recurring-purchases",
    name: "recurring-purchases",
    period: true,
    defaultFilter: "thisQuarter",
    keys: ["accountId"],
  },
  { path: "/report/stock", name: "stock", keys: ["fromDate", "toDate", "warehouseId", "categoryId"] },
  {
    path: "/report/store-sales",
    name: "store-sales",
    period: true,
    defaultFilter: "thisMonth",
    keys: ["storeId"],
  },
  {
    path: "/report/supplier",
    name: "supplier",
    period: true,
    defaultFilter: "thisQuarter",
    keys: ["supplierId"],
  },
  { path: "/report/tax-return", name: "tax-return", period: true, cacheName: "vat-declaration" },
  {
    path: "/report/timesheets",
    name: "timesheets",
    period: true,
    defaultFilter: "thisQuarter",
    keys: ["projectId"],
  },
] as const satisfies readonly CatalogueEntry[];

/** An id or other key kept as the address wrote it: a number stays a number, so it is not quoted. */
export function searchKey(): SearchField<string | number | undefined, string | number> {
  return {
    read: (value) => {
      if (typeof value === "number") return Number.isFinite(value) ? value : undefined;
      return typeof value === "string" && value.trim() !== "" ? value : undefined;
    },
  };
}

/** The search of a report page: its text keys, its flags and the period with its default preset. */
export function reportSearchSchema(entry: CatalogueEntry) {
  const shape: SearchShape = {};
  if (entry.period) {
    shape.fromDate = nonEmptySearchText();
    shape.toDate = nonEmptySearchText();
    shape.filter =
      entry.defaultFilter === undefined ? nonEmptySearchText() : searchTextOr(entry.defaultFilter);
  }
  for (const key of entry.keys ?? []) shape[key] = key.endsWith("Date") ? nonEmptySearchText() : searchKey();
  for (const flag of entry.flags ?? []) shape[flag] = searchFlag();
  if (entry.path === "/report/stock") shape.tab = searchChoiceOr(stockTabs, "balance");
  return searchSchema(shape);
}

/** The values a page's address leaves out. */
export function reportSearchDefaults(entry: CatalogueEntry): Record<string, string> {
  const defaults: Record<string, string> = {};
  if (entry.defaultFilter !== undefined) defaults.filter = entry.defaultFilter;
  if (entry.path === "/report/stock") defaults.tab = "balance";
  return defaults;
}

export function catalogueEntry(path: string): CatalogueEntry | undefined {
  const trimmed = path.replace(/\/+$/, "");
  return (reportCatalogue as readonly CatalogueEntry[]).find((entry) => entry.path === trimmed);
}
