import { getRegimeProfile, isCountryInRegime, type RegimeExtra } from "../../foundation/table/regimeProfile";

export type IdentityField = {
  key: string;
  label: string;
  help?: string;
  placeholder?: string;
  /** Typed text is stored upper-cased. */
  upperCase?: boolean;
};

export type IdentityFields = {
  taxNumber: { label: string; help?: string } | null;
  secondary: IdentityField | null;
  extras: IdentityField[];
  euVat: boolean;
  legalForms: string[] | null;
};

/** Which identity fields a company of the regime fills in, with their labels. */
export function identityFields(regime: string | null | undefined): IdentityFields {
  const profile = getRegimeProfile(regime);
  const secondaryKey =
    profile.secondary === "coc" ? "cocNumber" : profile.secondary === "none" ? null : "identification";
  return {
    taxNumber: profile.taxNumberLabel ? { label: profile.taxNumberLabel, help: profile.taxNumberHelp } : null,
    secondary: secondaryKey
      ? { key: secondaryKey, label: profile.secondaryLabel, help: profile.secondaryHelp }
      : null,
    extras: (profile.extras ?? []).map((extra: RegimeExtra) => ({ ...extra, upperCase: true })),
    euVat: profile.showEuVat,
    legalForms: profile.legalForms && profile.legalForms.length > 0 ? profile.legalForms : null,
  };
}

/** The legal forms offered: the regime's, and the stored one when it is not among them. */
export function legalFormChoices(forms: readonly string[], stored: unknown): string[] {
  const current = typeof stored === "string" ? stored.trim() : "";
  return current !== "" && !forms.includes(current) ? [...forms, current] : [...forms];
}

/** True when a billing country is set and lies outside the company's regime: saving waits for a fix. */
export const isBillingCountryOutsideRegime = (country: unknown, regime: string | null | undefined): boolean =>
  typeof country === "string" && country.trim() !== "" && !isCountryInRegime(country, regime);

/** The record as the service keeps it: emptied texts as null, employees as a whole number or null. */
export function toInformationPayload(values: Record<string, unknown>): Record<string, unknown> {
  const payload: Record<string, unknown> = {};
  for (const [key, value] of Object.entries(values)) {
    payload[key] = typeof value === "string" && value.trim() === "" ? null : value;
  }
  if ("numberOfEmployees" in values) {
    const employees = values.numberOfEmployees;
    const number =
      employees === null || employees === "" || employees === undefined ? NaN : Number(employees);
    payload.numberOfEmployees = Number.isFinite(number) ? Math.trunc(number) : null;
  }
  return payload;
}
