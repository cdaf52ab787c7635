import { formatDate } from "../../foundation/format/dateFormat";
import { currencyNumberFormat } from "../../foundation/format/numberFormat";
import { getUserSettings } from "../../foundation/preferences/userSettings";
import { readDecimal } from "./numberText";

/**
 * An amount in the browser's currency format: the given currency, else the user's, else EUR; a
 * currency the formatter refuses gives the number with 2 decimals.
 */
export function formatDocumentMoney(
  amount: string | number | null | undefined,
  currency: string | null | undefined,
): string {
  const value = readDecimal(amount);
  if (value === null) return "—";
  const code = currency || getUserSettings()?.currencyCode || "EUR";
  try {
    return currencyNumberFormat(code).format(value);
  } catch {
    return value.toFixed(2);
  }
}

export function formatDocumentDate(date: string | null | undefined): string {
  return date ? formatDate(date) : "—";
}
