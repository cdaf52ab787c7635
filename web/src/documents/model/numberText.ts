// Number texts of the document form: unit prices, quantities and document amounts.

/** 4 decimals, trailing zeros dropped but at least 2 kept: 12 → "12.00", 12.34567 → "12.3457". */
export function formatUnitPrice(value: number): string {
  const number = Number.isFinite(value) ? value : 0;
  // Cut to 15 significant digits first so that binary error does not decide the rounding.
  const fixed = (Math.round(Number((Math.abs(number) * 10000).toPrecision(15))) / 10000).toFixed(4);
  const trimmed = fixed.replace(/0{1,2}$/, "");
  const text = trimmed.endsWith(".") ? `${trimmed}00` : trimmed;
  return number < 0 && Number(text) !== 0 ? `-${text}` : text;
}

/** A converted unit price (another currency, or net and gross swapped): exactly 2 decimals. */
export function formatConvertedPrice(value: number): string {
  const number = Number.isFinite(value) ? value : 0;
  const cents = Math.round(Number((Math.abs(number) * 100).toPrecision(15)));
  return number < 0 && cents !== 0 ? `-${(cents / 100).toFixed(2)}` : (cents / 100).toFixed(2);
}

/** A text or number read as a finite number, else null. */
export function readDecimal(value: unknown): number | null {
  if (typeof value === "number") return Number.isFinite(value) ? value : null;
  if (typeof value !== "string" || value.trim() === "") return null;
  const number = Number(value.trim());
  return Number.isFinite(number) ? number : null;
}

/**
 * A quantity or discount as the form holds it: blank gives the default, a number is rounded to
 * 5 decimals without trailing zeros (1.500000 → "1.5"), any other text stays as typed.
 */
export function normalizeQuantity(value: unknown, fallback = "0"): string {
  if (value === null || value === undefined) return fallback;
  if (typeof value === "string" && value.trim() === "") return fallback;
  const number = readDecimal(value);
  if (number === null) return typeof value === "string" ? value : fallback;
  const rounded = Math.round(number * 100000) / 100000;
  return String(Object.is(rounded, -0) ? 0 : rounded);
}

/** A document amount for the form: empty, unreadable or 0 gives null, else 2 decimals. */
export function formAmountText(value: unknown): string | null {
  const number = readDecimal(value);
  if (number === null || number === 0) return null;
  return number.toFixed(2);
}

/**
 * Whether unit prices include tax: the document's own flag, else the settings' flag. A number is
 * true unless 0; a text is true unless empty, "0" or "false".
 */
export function readPriceIncludesTax(
  documentSettings: Record<string, unknown> | null | undefined,
  flag: unknown,
): boolean {
  const value = flag ?? documentSettings?.showPriceIncludedVat;
  if (value === null || value === undefined) return false;
  if (typeof value === "boolean") return value;
  if (typeof value === "number") return value !== 0;
  if (typeof value === "string") {
    const text = value.trim().toLowerCase();
    return text !== "" && text !== "0" && text !== "false";
  }
  return Boolean(value);
}
