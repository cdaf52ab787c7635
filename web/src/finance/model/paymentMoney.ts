/**
 * A payment list's money cell: the amount in the row's currency, else the user's, else EUR, in the
 * browser's locale with at least two decimals; a currency the formatter refuses falls back to the
 * number with two decimals, and no amount shows "—".
 */
export function formatPaymentMoney(
  value: number | null,
  currency: string | null,
  userCurrency: string | null | undefined,
  locale: string | undefined = typeof navigator === "undefined" ? undefined : navigator.language,
): string {
  if (value === null || !Number.isFinite(value)) return "—";
  const code = currency || userCurrency || "EUR";
  try {
    return new Intl.NumberFormat(locale, {
      style: "currency",
      currency: code,
      minimumFractionDigits: 2,
    }).format(value);
  } catch {
    return value.toFixed(2);
  }
}

/** An amount of the ACH dialog: US dollars in the en-US locale. */
export function formatUsDollars(value: number | string): string {
  const number = typeof value === "number" ? value : Number(value);
  return new Intl.NumberFormat("en-US", { style: "currency", currency: "USD" }).format(
    Number.isFinite(number) ? number : 0,
  );
}

/** The total of an ACH file: the amounts of the chosen payments that have no problem, added in cents. */
export function achTotal(
  payments: { id: string | number; amount: number | null; problem: string | null }[],
  selected: ReadonlySet<string>,
): number {
  const cents = payments
    .filter((payment) => selected.has(String(payment.id)) && payment.problem === null)
    .reduce((sum, payment) => sum + Math.round((payment.amount ?? 0) * 100), 0);
  return cents / 100;
}
