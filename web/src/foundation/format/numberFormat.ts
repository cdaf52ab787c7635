import { i18next } from "../i18n/i18n";
import { readLeadingNumber, roundHalfAwayFromZero } from "./money";
import { getUserSettings } from "../preferences/userSettings";
import { loadFacesFor } from "./textFaces";

/** The given locale, else the interface language, else "en"; pt_BR becomes pt-BR. */
export function resolveLocale(locale?: string | null): string {
  const chosen = locale || i18next.language || "en";
  return chosen.replace("_", "-");
}

/** A number, or a text read from its start ("12.5 kg" is 12.5); null when nothing numeric. */
export function readNumber(value: unknown): number | null {
  if (value === null || value === undefined || value === "") return null;
  if (typeof value === "number") return Number.isFinite(value) ? value : null;
  return readLeadingNumber(String(value));
}

function groupThousands(whole: string, separator: string): string {
  if (separator === "") return whole;
  return whole.replace(/\B(?=(\d{3})+(?!\d))/g, separator);
}

function writeNumber(value: number, decimals: number): string {
  const settings = getUserSettings();
  const decimalSeparator = settings?.separatorDecimal ?? ".";
  const thousandSeparator = settings?.separatorThousand ?? ",";
  const fixed = Math.abs(value).toFixed(decimals);
  const [whole = "0", fraction = ""] = fixed.split(".");
  // A value that shows as zero shows without a minus sign.
  const sign = value < 0 && /[1-9]/.test(fixed) ? "-" : "";
  const grouped = groupThousands(whole, thousandSeparator);
  return decimals > 0 ? `${sign}${grouped}${decimalSeparator}${fraction}` : `${sign}${grouped}`;
}

/** A number in the user's separators with exactly `decimals` decimals; "" for nothing numeric. */
export function formatNumber(value: unknown, decimals = 2): string {
  const number = readNumber(value);
  return number === null ? "" : writeNumber(number, decimals);
}

/**
 * An amount in the user's separators and currency symbol. It is rounded with
 * the documents' money rounding first, so the cent shown is the cent computed.
 */
export function formatMoney(value: unknown, decimals = 2): string {
  const number = readNumber(value);
  if (number === null) return "";
  const text = writeNumber(roundHalfAwayFromZero(number, decimals), decimals);
  const settings = getUserSettings();
  const symbol = settings?.currencySymbol;
  if (!symbol) return text;
  const spacing = settings?.currencySpacing ?? " ";
  return settings?.currencyPlacement === "symbol_after"
    ? `${text}${spacing}${symbol}`
    : `${symbol}${spacing}${text}`;
}

export function getCurrencySymbol(fallback = ""): string {
  return getUserSettings()?.currencySymbol || fallback;
}

// Making a number format is slow next to using one (a list asks for one per money cell, an
// editor for the symbol on every change), so each is made once per locale and options.
const numberFormats = new Map<string, Intl.NumberFormat>();

/**
 * The platform's number format for a locale (undefined: the browser's own) and options, made
 * once and reused; it throws as the constructor does, e.g. for a currency code it refuses.
 */
export function cachedNumberFormat(
  locale: string | undefined,
  options?: Intl.NumberFormatOptions,
): Intl.NumberFormat {
  const key = `${locale ?? ""}|${options ? JSON.stringify(options) : ""}`;
  let format = numberFormats.get(key);
  if (format === undefined) {
    format = new Intl.NumberFormat(locale, options);
    numberFormats.set(key, format);
  }
  return format;
}

const currencyFormats = new Map<string, Intl.NumberFormat>();

/**
 * The currency format of a code in a locale (undefined: the browser's own), made once. Found by
 * code and locale alone: a list asks for it in every money cell.
 */
export function currencyNumberFormat(code: string, locale?: string): Intl.NumberFormat {
  const key = `${locale ?? ""}|${code}`;
  let format = currencyFormats.get(key);
  if (format === undefined) {
    format = cachedNumberFormat(locale, { style: "currency", currency: code });
    currencyFormats.set(key, format);
    // The symbol's face of the text font is asked for now, while the page is still being made.
    const symbol = format.formatToParts(0).find((part) => part.type === "currency")?.value;
    if (symbol) loadFacesFor(symbol);
  }
  return format;
}

const currencySymbols = new Map<string, string>();

/** The symbol the platform prints for a currency code, else the code itself. */
export function getCurrencySymbolFor(code?: string | null, fallback = ""): string {
  if (!code) return getCurrencySymbol(fallback);
  let symbol = currencySymbols.get(code);
  if (symbol === undefined) {
    try {
      const parts = currencyNumberFormat(code).formatToParts(0);
      symbol = parts.find((part) => part.type === "currency")?.value ?? code;
    } catch {
      symbol = code;
    }
    currencySymbols.set(code, symbol);
  }
  return symbol;
}

export function formatLocaleNumber(
  value: number,
  options?: Intl.NumberFormatOptions,
  locale?: string,
): string {
  return cachedNumberFormat(resolveLocale(locale), options).format(value);
}

export function formatCurrency(value: number, currency = "EUR", locale?: string): string {
  return currencyNumberFormat(currency, resolveLocale(locale)).format(value);
}
