import type { SettingsValues } from "../api/companySettings";

/** Fields typed as numbers and sent as numbers, null when empty. */
export const numericFields = [
  "projectDefaultTariffProfit",
  "projectDefaultTariffCost",
  "sessionTimeoutMinutes",
  "passwordExpiryDays",
  "priceDecimals",
] as const;

/** Fields typed as numbers but sent as the typed text, null when empty. */
export const typedTextFields = ["p2pPriceToleranceAbsolute", "p2pPriceTolerancePercent"] as const;

/** Selects whose empty choice means no value. */
export const nullableSelectFields = ["currencyCode", "defaultPaymentMethod"] as const;

const isBlank = (value: unknown) => value === null || value === undefined || String(value).trim() === "";

/** What a field shows in its control: its text, empty for nothing. */
export function fieldText(value: unknown): string {
  return value === null || value === undefined ? "" : String(value);
}

/** The record as the service takes it: numbers as numbers, tolerances as text, empties as null. */
export function toSavePayload(values: SettingsValues): SettingsValues {
  const payload: SettingsValues = { ...values, companyLogoFile: null };
  for (const field of numericFields) {
    if (!(field in values)) continue;
    const value = values[field];
    payload[field] = isBlank(value) ? null : Number(value);
  }
  for (const field of typedTextFields) {
    if (!(field in values)) continue;
    payload[field] = isBlank(values[field]) ? null : String(values[field]);
  }
  for (const field of nullableSelectFields) {
    if (field in values && isBlank(values[field])) payload[field] = null;
  }
  return payload;
}

/** A copy-settings key as a label: split before each capital, lower-cased, first letter capitalised. */
export function copySettingLabel(key: string): string {
  const words = key
    .replace(/([A-Z])/g, " $1")
    .toLowerCase()
    .trim();
  return words.charAt(0).toUpperCase() + words.slice(1);
}

/** The hosting region as shown: "us" by name, anything else as sent, nothing as unknown. */
export function hostingRegionLabel(region: unknown, unknown: string): string {
  if (region === "us") return "United States";
  return isBlank(region) ? unknown : String(region);
}
