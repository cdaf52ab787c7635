/** The tax years offered: this calendar year and the four before it, newest first. */
export function taxYears(today: Date = new Date()): number[] {
  const year = today.getFullYear();
  return [0, 1, 2, 3, 4].map((back) => year - back);
}

/** US dollars as the forms write them ($1,234.50), whatever the user's own settings. */
export function usDollars(value: number): string {
  return new Intl.NumberFormat("en-US", { style: "currency", currency: "USD" }).format(value);
}

/** An amount in the browser's locale with exactly two decimals. */
export function localeAmount(value: number): string {
  return value.toLocaleString(undefined, { minimumFractionDigits: 2, maximumFractionDigits: 2 });
}

/** A tax rate: the number and "%", or "—" when it is empty or zero. */
export function rateText(rate: number | string | null | undefined): string {
  const number = Number(rate);
  return rate === null || rate === undefined || rate === "" || !Number.isFinite(number) || number === 0
    ? "—"
    : `${number}%`;
}

export const issueTexts: Record<string, string> = {
  w9_not_received: "no signed W-9",
  missing_tin: "no TIN",
  missing_legal_name: "no legal name",
  missing_classification: "no tax classification",
  missing_address: "no billing address",
};

/** The missing details of a supplier as a sentence part; unknown keys as they are. */
export const issueText = (keys: string[]) => keys.map((key) => issueTexts[key] ?? key).join(", ");

/** The forms due that still miss details: only suppliers to file for count. */
export function formsMissingDetails(recipients: Array<{ status: string; issues: string[] }>): number {
  return recipients.filter((recipient) => recipient.status === "file" && recipient.issues.length > 0).length;
}

/** The period to apply: each typed date, else the answer's for a field left alone. */
export function appliedPeriod(
  typed: { from: string | null; to: string | null },
  answer: { from: string | null; to: string | null } | undefined,
): { from?: string; to?: string } {
  const from = typed.from ?? answer?.from ?? null;
  const to = typed.to ?? answer?.to ?? null;
  return { ...(from ? { from } : {}), ...(to ? { to } : {}) };
}
