import type { SettingsBagName } from "./designFormat";

/** Label keys of the line-table columns. */
export const tableColumnLabelKeys = [
  "line_product_row_number",
  "line_product_article_code",
  "line_product_image",
  "line_product_number",
  "line_hsn_code",
  "line_barcode",
  "line_stock_location",
  "line_product_supplier_id",
  "line_product_name",
  "line_quantity",
  "line_quantity_colli",
  "line_unit",
  "line_date",
  "line_amount",
  "line_purchase_price",
  "line_profit",
  "line_discount",
  "line_tax_id",
  "line_tax_amount",
  "line_cogs_amount",
  "line_total",
] as const;

/** Label keys of the totals rows. */
export const totalsRowLabelKeys = [
  "total_row_quantity_amount",
  "amount_total_tax_excluded",
  "discount_total",
  "discount_row_total",
  "payment_discount_text",
  "total_inc_discount",
  "total_tax",
  "advance_payment",
  "amount_total_tax_included",
  "deposit",
  "security_deposit",
  "pending_payment",
  "shipping_amount",
] as const;

const columnLabelKeys = new Set<string>([
  ...tableColumnLabelKeys,
  ...totalsRowLabelKeys,
  "line_product_custom_id",
]);

/** The settings bag that holds the label of `key`. */
export function labelBagFor(
  key: string,
): Extract<SettingsBagName, "documentColumnLabels" | "documentSettingLabels"> {
  return columnLabelKeys.has(key) ? "documentColumnLabels" : "documentSettingLabels";
}
