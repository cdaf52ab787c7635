import { formatNumber } from "../../foundation/format/numberFormat";

/** The Discount column: "—" for none or 0, else the number with "%" or " (fixed)". */
export function discountCell(
  discount: string | number | null,
  discountType: boolean,
  fixedLabel = "(fixed)",
): string {
  if (discount === null || discount === "") return "—";
  const value = Number(discount);
  if (!Number.isFinite(value) || value === 0) return "—";
  return discountType ? `${formatNumber(value)} ${fixedLabel}` : `${formatNumber(value)}%`;
}

/** The Date range column: start and end joined by " – ", "∞" for an open end. */
export function dateRangeCell(
  start: string | null,
  end: string | null,
  format: (value: string) => string = (value) => value,
): string {
  return `${start ? format(start) : "∞"} – ${end ? format(end) : "∞"}`;
}

const fallbackPageSize = 20;

/** The number of pages of the price grid: at least 1, 20 to a page when the answer gives no size. */
export function gridPageCount(total: number, pageSize: number | null | undefined): number {
  const size = pageSize && pageSize > 0 ? pageSize : fallbackPageSize;
  return Math.max(1, Math.ceil(total / size));
}

/** The number a typed list price holds, or null when the text is not one. */
export function typedPrice(text: string): number | null {
  if (text.trim() === "") return null;
  const value = Number(text);
  return Number.isFinite(value) ? value : null;
}

/** Whether leaving the price field should save: a number that differs from the stored price. */
export function priceToSave(text: string | undefined, stored: number): number | null {
  if (text === undefined) return null;
  const value = typedPrice(text);
  return value === null || value === stored ? null : value;
}

/** The discount the rule is applied with: the typed number, 0 when empty or not a number. */
export function ruleDiscount(text: string): number {
  return typedPrice(text) ?? 0;
}
