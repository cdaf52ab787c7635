// Amounts in whole cents, read from and written as decimal texts without passing through floats.

const amountPattern = /^([+-]?)(\d{1,12})(?:\.(\d{0,2}))?$/;

/** Cents of a decimal text such as "1250.5"; null when it is no amount with at most two decimals. */
export function parseCents(text: string): number | null {
  const match = amountPattern.exec(text.trim());
  if (!match) return null;
  const cents = Number(match[2]) * 100 + Number((match[3] ?? "").padEnd(2, "0"));
  return match[1] === "-" ? -cents : cents;
}

/** A computed figure as cents, half away from zero. */
export function toCents(value: number): number {
  return Math.sign(value) * Math.round(Math.abs(value) * 100 + 1e-7);
}

/** Cents as a decimal text with two decimals: 123456 → "1234.56". */
export function centsText(cents: number): string {
  const sign = cents < 0 ? "-" : "";
  const whole = Math.abs(cents);
  return `${sign}${Math.trunc(whole / 100)}.${String(whole % 100).padStart(2, "0")}`;
}

/** A decimal text as a number for rates and hours; null when it is no plain decimal. */
export function parseDecimal(text: string | null): number | null {
  if (text === null) return null;
  return /^[+-]?(?:\d+(?:\.\d*)?|\.\d+)$/.test(text.trim()) ? Number(text.trim()) : null;
}
