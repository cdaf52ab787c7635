// The lines table's columns: which are shown, how the choice is kept, and how the chooser and the
// rename panel group them.

import { readStored, writeStored } from "../../../foundation/storage/browserStorage";
import { storageKeys } from "../../../foundation/storage/storageKeys";

export const lineColumnKeys = [
  "rowNumber",
  "productNumber",
  "articleCode",
  "hsn",
  "productDescription",
  "dateProduct",
  "quantity",
  "quantityColli",
  "unit",
  "unitPrice",
  "purchasePrice",
  "taxCode",
  "amountTax",
  "discount",
  "amountCogs",
  "amountTotal",
  "profit",
  "productSupplierId",
  "accountingCost",
  "productNameLocal",
  "stockLocation",
] as const;
export type LineColumnKey = (typeof lineColumnKeys)[number];
export type LineColumns = Record<LineColumnKey, boolean>;

const shownByDefault: ReadonlySet<LineColumnKey> = new Set([
  "rowNumber",
  "quantity",
  "unit",
  "unitPrice",
  "taxCode",
  "discount",
  "amountTotal",
]);

export function defaultLineColumns(): LineColumns {
  return Object.fromEntries(lineColumnKeys.map((key) => [key, shownByDefault.has(key)])) as LineColumns;
}

/** The stored choice laid over the defaults; the defaults alone when nothing readable is stored. */
export function loadLineColumns(): LineColumns {
  const columns = defaultLineColumns();
  const stored = readStored("local", storageKeys.lineColumns);
  if (stored === null) return columns;
  try {
    const parsed: unknown = JSON.parse(stored);
    if (parsed === null || typeof parsed !== "object" || Array.isArray(parsed)) return columns;
    for (const key of lineColumnKeys) {
      const value = (parsed as Record<string, unknown>)[key];
      if (typeof value === "boolean") columns[key] = value;
    }
    return columns;
  } catch {
    return columns;
  }
}

export function saveLineColumns(columns: LineColumns): void {
  writeStored("local", storageKeys.lineColumns, JSON.stringify(columns));
}

/** The HSN column exists for a GST company, or while some line carries an HSN code. */
export function hsnColumnAvailable(isGst: boolean, lines: readonly { hsnCode: string | null }[]): boolean {
  return isGst || lines.some((line) => (line.hsnCode ?? "").trim() !== "");
}

/** The columns the table shows: the stored choice, with HSN hidden when it does not exist. */
export function effectiveLineColumns(columns: LineColumns, hsnAvailable: boolean): LineColumns {
  return hsnAvailable ? columns : { ...columns, hsn: false };
}

/** Visible columns of the effective map and all 21 keys, for the "Columns" badge and the chooser. */
export function columnCount(effective: LineColumns): { visible: number; total: number } {
  return { visible: lineColumnKeys.filter((key) => effective[key]).length, total: lineColumnKeys.length };
}

export type ColumnChoice = { key: LineColumnKey; labelKey: string; label: string };
export type ColumnChoiceGroup = { heading: string | null; choices: ColumnChoice[] };

/** The chooser's groups; the Tax group's heading is the tax word, the last group has none of its own. */
export function lineColumnGroups(hsnAvailable: boolean): ColumnChoiceGroup[] {
  const identity: ColumnChoice[] = [
    { key: "rowNumber", labelKey: "label.row", label: "Row #" },
    { key: "productNumber", labelKey: "label.product", label: "Product #" },
    { key: "articleCode", labelKey: "label.article_code", label: "Article code" },
  ];
  if (hsnAvailable) identity.push({ key: "hsn", labelKey: "label.line_hsn_code", label: "HSN / SAC" });
  return [
    { heading: "Identity", choices: identity },
    {
      heading: "Quantities",
      choices: [
        { key: "quantity", labelKey: "label.quantity", label: "Quantity" },
        { key: "unit", labelKey: "label.unit", label: "Unit" },
        { key: "dateProduct", labelKey: "label.date", label: "Date" },
        { key: "quantityColli", labelKey: "label.qty_colli", label: "Qty colli" },
      ],
    },
    {
      heading: "Pricing",
      choices: [
        { key: "unitPrice", labelKey: "label.unit_price", label: "Unit price" },
        { key: "purchasePrice", labelKey: "label.purchase_price", label: "Purchase price" },
        { key: "discount", labelKey: "label.discount", label: "Discount" },
        { key: "amountTax", labelKey: "label.tax_amount", label: "{{tax}} amount" },
        { key: "amountCogs", labelKey: "label.cost_cogs", label: "Cost (COGS)" },
        { key: "amountTotal", labelKey: "label.total", label: "Total" },
        { key: "profit", labelKey: "label.profit", label: "Profit" },
      ],
    },
    { heading: null, choices: [{ key: "taxCode", labelKey: "label.tax_code", label: "Tax code" }] },
    {
      heading: "Details",
      choices: [
        { key: "productDescription", labelKey: "label.description_ext", label: "Description (ext.)" },
        { key: "productSupplierId", labelKey: "label.supplier_code", label: "Supplier code" },
        { key: "accountingCost", labelKey: "label.buyer_accounting_code", label: "Buyer's accounting code" },
      ],
    },
    {
      heading: "Other",
      choices: [
        { key: "productNameLocal", labelKey: "label.local_name", label: "Local name" },
        { key: "stockLocation", labelKey: "label.stock_location", label: "Stock location" },
      ],
    },
  ];
}

export type LabelField = { field: string; labelKey: string; label: string };
export type LabelFieldGroup = { heading: string; fields: LabelField[] };

/** The rename panel's fields in three columns: Identity and Quantities, Pricing, Details. */
export const documentLabelFieldGroups: LabelFieldGroup[][] = [
  [
    {
      heading: "Identity",
      fields: [
        { field: "rowNumber", labelKey: "label.row", label: "Row #" },
        { field: "productNumber", labelKey: "label.product", label: "Product #" },
        { field: "articleCode", labelKey: "label.article_code", label: "Article code" },
        { field: "productSupplierId", labelKey: "label.supplier_code", label: "Supplier code" },
        { field: "productName", labelKey: "label.name_description", label: "Name / Description" },
      ],
    },
    {
      heading: "Quantities",
      fields: [
        { field: "quantity", labelKey: "label.quantity", label: "Quantity" },
        { field: "unitId", labelKey: "label.unit", label: "Unit" },
        { field: "dateProduct", labelKey: "label.date", label: "Date" },
        { field: "quantityColli", labelKey: "label.qty_colli", label: "Qty colli" },
      ],
    },
  ],
  [
    {
      heading: "Pricing",
      fields: [
        { field: "unitPrice", labelKey: "label.price", label: "Price" },
        { field: "discount", labelKey: "label.discount", label: "Discount" },
        { field: "taxCodeId", labelKey: "label.tax_code", label: "Tax code" },
        { field: "amountTax", labelKey: "label.tax_amount", label: "{{tax}} amount" },
        { field: "amountTotal", labelKey: "label.total", label: "Total" },
        { field: "purchasePrice", labelKey: "label.purchase_price", label: "Purchase price" },
        { field: "amountCogs", labelKey: "label.cogs_amount", label: "COGS amount" },
        { field: "profit", labelKey: "label.profit", label: "Profit" },
      ],
    },
  ],
  [
    {
      heading: "Details",
      fields: [
        { field: "productNameLocal", labelKey: "label.local_name", label: "Local name" },
        { field: "productDescriptionLocal", labelKey: "label.ext_description", label: "Ext. description" },
        { field: "productImage", labelKey: "label.product_image", label: "Product image" },
        { field: "barCode", labelKey: "label.barcode", label: "Barcode" },
        { field: "stockLocation", labelKey: "label.stock_location", label: "Stock location" },
      ],
    },
  ],
];
