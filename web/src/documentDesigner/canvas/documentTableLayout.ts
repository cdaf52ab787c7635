import type { DesignTemplate, DocumentDesignState } from "../model/designFormat";
import { labelBagFor } from "../model/labelBags";
import {
  defaultColumnWidths,
  otherColumnWeight,
  tableColumnCatalog,
  tableColumnOrder,
} from "./documentCatalogs";

function labelEntry(key: string, design: DocumentDesignState) {
  return design[labelBagFor(key)]?.[key];
}

export function designLabelName(key: string, design: DocumentDesignState): string | null {
  const name = labelEntry(key, design)?.name;
  return typeof name === "string" && name !== "" ? name : null;
}

export function designLabelValue(key: string, design: DocumentDesignState): string | null {
  const value = labelEntry(key, design)?.value;
  return value === null || value === undefined || value === "" ? null : String(value);
}

/** The column order a line table uses: its own placement's list, else the template's; none when neither. */
export function columnsOfTemplate(template: DesignTemplate): string[] | null {
  const placed = template.grid?.placements?.find(
    (p) => p.blockId === "documentTable" && Array.isArray(p.columns) && p.columns.length > 0,
  );
  if (placed?.columns) return placed.columns;
  return Array.isArray(template.columns) && template.columns.length > 0 ? template.columns : null;
}

/** The columns the line table shows, in order. */
export function shownTableColumns(
  template: DesignTemplate,
  documentColumns: Record<string, unknown>,
): string[] {
  const first = columnsOfTemplate(template) ?? tableColumnOrder;
  const order = [...first, ...tableColumnOrder.filter((field) => !first.includes(field))];
  return order.filter((field) => {
    const column = tableColumnCatalog[field];
    if (!column) return false;
    return column.showFlag === null || documentColumns[column.showFlag] === true;
  });
}

/** Each shown column's width in percent. */
export function tableColumnWidths(
  columns: readonly string[],
  stored: Record<string, number> | undefined,
): Record<string, number> {
  const hasStored = stored && Object.keys(stored).length > 0;
  const weights = columns.map((field) => defaultColumnWidths[field] ?? otherColumnWeight);
  const total = weights.reduce((sum, weight) => sum + weight, 0);
  return Object.fromEntries(
    columns.map((field, index) => {
      const own = hasStored ? stored[field] : undefined;
      if (own !== undefined && own > 0) return [field, own];
      return [field, total > 0 ? ((weights[index] ?? otherColumnWeight) / total) * 100 : 10];
    }),
  );
}

/** The sum of the lines' quantities, with the canvas's separators and no currency symbol. */
export function formatTotalQuantity(
  lines: readonly { quantity?: { value?: unknown } }[],
  format: MoneyFormat,
): string {
  const sum = lines.reduce((total, line) => total + (Number(line.quantity?.value) || 0), 0);
  return formatDesignMoney(sum, {
    decimalSymbol: format.decimalSymbol,
    thousandSymbol: format.thousandSymbol,
  });
}

export type MoneyFormat = { currencySymbol?: string; decimalSymbol?: string; thousandSymbol?: string };

/** A money figure as the canvas shows it; `fixed` gives exactly two decimals. */
export function formatDesignMoney(value: unknown, format: MoneyFormat, fixed = false): string {
  const number = typeof value === "number" ? value : Number(String(value ?? "").replace(/,/g, "."));
  if (!Number.isFinite(number)) return String(value ?? "");
  const decimal = format.decimalSymbol || ".";
  const thousands = format.thousandSymbol || (decimal === "," ? "." : ",");
  // Cut to 15 significant digits so that binary error in a sum (0.1 + 0.2) does not show.
  const text = fixed ? Math.abs(number).toFixed(2) : String(Number(Math.abs(number).toPrecision(15)));
  const [whole = "0", fraction] = text.split(".");
  const grouped = whole.replace(/\B(?=(\d{3})+(?!\d))/g, thousands);
  const sign = number < 0 ? "-" : "";
  const prefix = format.currencySymbol ? `${format.currencySymbol} ` : "";
  return `${prefix}${sign}${grouped}${fraction === undefined ? "" : decimal + fraction}`;
}
