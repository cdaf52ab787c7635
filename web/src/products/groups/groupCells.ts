import { formatNumber } from "../../foundation/format/numberFormat";

/** The list's Subtotal: two decimals, "—" when empty or not a number. */
export function subtotalCell(value: string | number | null | undefined): string {
  if (value === null || value === undefined || value === "") return "—";
  const number = Number(value);
  return Number.isFinite(number) ? formatNumber(number) : "—";
}
