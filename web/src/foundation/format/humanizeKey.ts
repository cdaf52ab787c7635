import { translate } from "../i18n/i18n";

/** The translation key part and English default of a stored key such as creditCard or bank_transfer. */
export function humanizedKeyParts(value: string): { key: string; text: string } {
  const key = value.replace(/([a-z0-9])([A-Z])/g, "$1_$2").toLowerCase();
  const words = key.replace(/_/g, " ").trim();
  return { key, text: words.charAt(0).toUpperCase() + words.slice(1) };
}

/** The translated label of a stored key (payment method, source, sequence type); "—" for none. */
export function humanizeKey(value: string | null | undefined, prefix = "label."): string {
  if (value === null || value === undefined || value === "") return "—";
  const { key, text } = humanizedKeyParts(value);
  return translate(`${prefix}${key}`, text);
}
