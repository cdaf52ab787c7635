import { queryOptions } from "@tanstack/react-query";
import { toApiUrl } from "../api/apiOrigin";
import type { TaxSystem } from "../onboarding/taxSetup";

export type Choice = { value: string; label: string };

export type RegisterOptions = {
  captchaEnabled?: boolean;
  recaptchaSiteKey?: string;
  countries?: Array<Choice & { preferred?: boolean }>;
  currencies?: Choice[];
  languages?: Choice[];
  industryChoices?: Choice[];
  taxSystems?: Record<string, TaxSystem>;
  stateRequiredCountries?: string[];
  countryDefaults?: Record<string, { currency?: string; language?: string }>;
  lockedCountry?: string | null;
  defaultCountry?: string;
};

export async function fetchRegisterOptions(): Promise<RegisterOptions> {
  const response = await fetch(toApiUrl("/api/v1/register-options"), {
    headers: { Accept: "application/json" },
  });
  if (!response.ok) throw new Error("Failed to load registration options");
  return (await response.json()) as RegisterOptions;
}

export function registerOptionsQuery(staleTime = 600_000) {
  return queryOptions({ queryKey: ["register-options"], queryFn: fetchRegisterOptions, staleTime });
}

/** POSTs JSON to the service without a session. */
export function postPlain(path: string, body: unknown): Promise<Response> {
  return fetch(toApiUrl(path), {
    method: "POST",
    headers: { "Content-Type": "application/json", Accept: "application/json" },
    body: JSON.stringify(body),
  });
}
