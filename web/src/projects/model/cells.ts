import { formatNumber, readNumber } from "../../foundation/format/numberFormat";

/** An amount of a list cell: two decimals in the user's format; "—" for nothing, 0 or an unreadable value. */
export function amountCell(value: unknown): string {
  const number = typeof value === "string" && value.trim() !== "" ? Number(value) : readNumber(value);
  if (number === null || !Number.isFinite(number) || number === 0) return "—";
  return formatNumber(number, 2);
}

/** Hours with one decimal in the browser's locale and " h". */
export function hoursText(value: unknown): string {
  const number = readNumber(value) ?? 0;
  return `${new Intl.NumberFormat(undefined, { minimumFractionDigits: 1, maximumFractionDigits: 1 }).format(number)} h`;
}

/** The budget hours tile: the hours when above 0, else "—". */
export function budgetHoursText(value: unknown): string {
  const number = readNumber(value);
  return number !== null && number > 0 ? hoursText(number) : "—";
}
