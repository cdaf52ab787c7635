// The rows of the line-table and detail-field panels, and the patches of the flexible fields.

import {
  informationFieldCatalog,
  informationFieldOrder,
  tableColumnCatalog,
  tableColumnOrder,
} from "../../canvas/documentCatalogs";
import { columnsOfTemplate } from "../../canvas/documentTableLayout";
import type { DesignTemplate, DocumentDesignState, FlexFieldSetting } from "../../model/designFormat";
import { humanizeSettingKey } from "../../store/perTypeSettings";

/** "showQuantity" → "quantity": a column entry without its first "show", first letter lowered. */
export function columnField(entry: string): string {
  const cut = entry.replace("show", "");
  return cut.charAt(0).toLowerCase() + cut.slice(1);
}

/** The line-table columns in the panel's order: the template's own, then the standard ones it lacks. */
export function tableColumnRows(template: DesignTemplate): string[] {
  const own = (columnsOfTemplate(template) ?? [])
    .map(columnField)
    .filter((field) => field in tableColumnCatalog);
  return [...own, ...tableColumnOrder.filter((field) => !own.includes(field))];
}

/** A column's switch shows what the line table shows: on only while its flag is true. */
export function columnShown(design: DocumentDesignState, field: string): boolean {
  const flag = tableColumnCatalog[field]?.showFlag;
  return flag === null || flag === undefined ? true : design.documentColumns[flag] === true;
}

/** The totals rows: flag and label key, in the line table's order. */
export const totalsRowOrder: readonly { flag: string; labelKey: string }[] = [
  { flag: "showTotalRowQuantity", labelKey: "total_row_quantity_amount" },
  { flag: "showTotalAmountExcludeTax", labelKey: "amount_total_tax_excluded" },
  { flag: "showDiscountDocument", labelKey: "discount_total" },
  { flag: "showDiscountDocumentRow", labelKey: "discount_row_total" },
  { flag: "showPaymentDiscountPercentage", labelKey: "payment_discount_text" },
  { flag: "showAmountSubtotalAfterDiscount", labelKey: "total_inc_discount" },
  { flag: "showTotalTax", labelKey: "total_tax" },
  { flag: "showAdvancePayment", labelKey: "advance_payment" },
  { flag: "showTotalAmountIncludeTax", labelKey: "amount_total_tax_included" },
  { flag: "showAmountDeposit", labelKey: "deposit" },
  { flag: "showAmountSecurityDeposit", labelKey: "security_deposit" },
  { flag: "showPendingPayment", labelKey: "pending_payment" },
  { flag: "showShippingAmount", labelKey: "shipping_amount" },
];

/** The totals rows of the panel: the template's `totalColumns`, then the standard rows. */
export function totalsRows(template: DesignTemplate): { flag: string; labelKey: string }[] {
  const own = Array.isArray(template.totalColumns) ? template.totalColumns : [];
  const known = new Map(totalsRowOrder.map((row) => [row.flag, row]));
  const first = own.map((flag) => known.get(flag) ?? { flag, labelKey: flag });
  return [...first, ...totalsRowOrder.filter((row) => !own.includes(row.flag))];
}

/**
 * The bag a totals flag lives in as the line table reads it: the quantity total reads the
 * columns; the others read the settings when those hold the flag, else the columns.
 */
export function totalsFlagBag(
  design: DocumentDesignState,
  flag: string,
): "documentSettings" | "documentColumns" {
  if (flag === "showTotalRowQuantity") return "documentColumns";
  return Object.hasOwn(design.documentSettings, flag) ? "documentSettings" : "documentColumns";
}

/** The information fields of the detail panel, in the design's order. */
export function detailFieldRows(template: DesignTemplate): string[] {
  const own = Array.isArray(template.informationFieldsOrder) ? template.informationFieldsOrder : [];
  return [...own, ...informationFieldOrder.filter((flag) => !own.includes(flag))].filter(
    (flag) => flag in informationFieldCatalog,
  );
}

/** The new field order after a drag: the listed fields in their order, then those the panel does not list. */
export function fieldOrderAfterMove(
  listed: string[],
  from: number,
  to: number,
  all: readonly string[],
): string[] {
  const moved = moveItem(listed, from, to);
  return [...moved, ...all.filter((flag) => !moved.includes(flag))];
}

export function moveItem<T>(items: readonly T[], from: number, to: number): T[] {
  const next = [...items];
  const [item] = next.splice(from, 1);
  if (item === undefined) return next;
  next.splice(to, 0, item);
  return next;
}

/**
 * The column order after a line-table heading is dropped onto another: the dragged column takes
 * the target's place in the panel's order; null when nothing moves.
 */
export function columnsAfterHeadingDrop(
  template: DesignTemplate,
  dragged: string,
  target: string,
): string[] | null {
  const order = tableColumnRows(template);
  const from = order.indexOf(dragged);
  const to = order.indexOf(target);
  if (from < 0 || to < 0 || from === to) return null;
  return moveItem(order, from, to);
}

/** The flexible column behind an information field, or null for a plain field. */
export function flexColumnOf(flag: string): string | null {
  const column = informationFieldCatalog[flag]?.valuePlaceholder ?? "";
  return /^custom(Text|Select)Field\d+$/.test(column) ? column : null;
}

export type FlexKind = "text" | "select";

export function ownFlexKind(column: string): FlexKind {
  return column.startsWith("customSelectField") ? "select" : "text";
}

export function flexKind(column: string, setting: FlexFieldSetting | undefined): FlexKind {
  return setting?.type === "select" || setting?.type === "text" ? setting.type : ownFlexKind(column);
}

/** Switching a field's kind: the new kind, or null (removing `type`) when it is the column's own. */
export function flexKindPatch(
  column: string,
  setting: FlexFieldSetting | undefined,
): { type: FlexKind | null } {
  const next: FlexKind = flexKind(column, setting) === "select" ? "text" : "select";
  return { type: next === ownFlexKind(column) ? null : next };
}

/** The list editor's Save: the chosen list and the trimmed label (null when empty). */
export function flexListPatch(
  code: string,
  fieldLabel: string,
): { selectDomain: string | null; label: string | null } {
  const label = fieldLabel.trim();
  return { selectDomain: code === "" ? null : code, label: label === "" ? null : label };
}

/** A rename: the trimmed label, or null when emptied so the standard caption returns. */
export function flexLabelPatch(name: string): { label: string | null } {
  const label = name.trim();
  return { label: label === "" ? null : label };
}

/**
 * The caption of a detail field or line-table column in the panels: the service's own label for
 * the key, else the key spelled out ("showTaxNumber" → "Tax number"), never the key itself.
 */
export function settingCaption(key: string, labels: Record<string, string | undefined>): string {
  const own = labels[key];
  return typeof own === "string" && own !== "" ? own : humanizeSettingKey(key);
}
