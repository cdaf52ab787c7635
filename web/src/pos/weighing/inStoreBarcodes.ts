/** In-store labels printed by a scale: GS1 numbers beginning with 2, as EAN-13 or UPC-A. */

export type LabelRules = { weightPrefixes: string[]; pricePrefixes: string[]; upcPriceCheckDigit: boolean };

export type LabelReading = { kind: "weight" | "price"; value: number; productCodes: string[] };

/** The GS1 check digit of the digits: weights 3, 1, 3, … from the rightmost digit. */
export function gtinCheckDigit(digits: string): number {
  let sum = 0;
  for (let index = 0; index < digits.length; index += 1) {
    const digit = Number(digits[digits.length - 1 - index]);
    sum += digit * (index % 2 === 0 ? 3 : 1);
  }
  return (10 - (sum % 10)) % 10;
}

function validCheckDigit(code: string): boolean {
  return gtinCheckDigit(code.slice(0, -1)) === Number(code.slice(-1));
}

/** Two-digit prefixes from the register's comma-separated setting. */
export function labelPrefixes(setting: string | readonly string[]): string[] {
  // The settings page saves a list; a register set up before keeps its text.
  const text = typeof setting === "string" ? setting : setting.join(",");
  return text
    .split(/[\s,;]+/)
    .map((prefix) => prefix.trim())
    .filter((prefix) => /^\d{2}$/.test(prefix));
}

export function parseInStoreBarcode(code: string, rules: LabelRules): LabelReading | null {
  const trimmed = code.trim();
  if (!/^\d+$/.test(trimmed)) return null;
  const upc =
    trimmed.length === 12
      ? trimmed
      : trimmed.length === 13 && trimmed.startsWith("02")
        ? trimmed.slice(1)
        : null;
  if (upc !== null && upc.startsWith("2")) {
    if (!validCheckDigit(upc)) return null;
    if (rules.weightPrefixes.length === 0 && rules.pricePrefixes.length === 0) return null;
    const itemCode = upc.slice(1, 6);
    const priceDigits = rules.upcPriceCheckDigit ? upc.slice(7, 11) : upc.slice(6, 11);
    const base = `${upc.slice(0, 6)}00000`;
    const full = `${base}${gtinCheckDigit(base)}`;
    return { kind: "price", value: Number(priceDigits) / 100, productCodes: [full, `0${full}`, itemCode] };
  }
  if (trimmed.length !== 13 || !trimmed.startsWith("2") || !validCheckDigit(trimmed)) return null;
  const prefix = trimmed.slice(0, 2);
  const kind = rules.weightPrefixes.includes(prefix)
    ? "weight"
    : rules.pricePrefixes.includes(prefix)
      ? "price"
      : null;
  if (kind === null) return null;
  const digits = Number(trimmed.slice(7, 12));
  const base = `${trimmed.slice(0, 7)}00000`;
  return {
    kind,
    value: kind === "weight" ? digits / 1000 : digits / 100,
    productCodes: [`${base}${gtinCheckDigit(base)}`, trimmed.slice(2, 7)],
  };
}
