import { formatNumber, readNumber } from "../../foundation/format/numberFormat";

/** An amount of a list cell: two decimals in the user's format; "—" for nothing, 0 or an unreadable value. */
export function amountCell(value: unknown): string {
  const number = typeof value === "string" && value.trim() !== "" ? Number(value) : readNumber(value);
  if (number === null || !Number.isFinite(number) || number === 0) return "—";
  return formatNumber(number, 2);
}
