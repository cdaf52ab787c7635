import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { readApiError } from "../../../../foundation/api/apiError";
import { apiFetch } from "../../../../foundation/api/apiFetch";
import { getJson, parseAnswer } from "../../../../foundation/api/json";

export type AccountType = "customer" | "supplier";

export const accountMatchSchema = z.object({
  id: z.union([z.number(), z.string()]),
  name: z.string(),
  accountNumber: z
    .string()
    .nullish()
    .transform((value) => value ?? null),
  taxNumber: z
    .string()
    .nullish()
    .transform((value) => value ?? null),
});
/** An account found by its tax number. */
export type AccountMatch = z.infer<typeof accountMatchSchema>;

const option = z.object({ value: z.coerce.string(), label: z.string() });
const optionList = z.array(option).catch([]).default([]);

export const accountFormOptionsSchema = z.object({
  industries: optionList,
  leadSources: optionList,
  salesProcessTypes: optionList,
  companyIdentifications: optionList,
  peppolIdentifierTypes: optionList,
  countries: optionList,
  languages: optionList,
  users: optionList,
});
export type AccountFormOptions = z.infer<typeof accountFormOptionsSchema>;

/** The empty option lists account forms use until the service's arrive. */
export const accountFormOptionDefaults: AccountFormOptions = {
  industries: [],
  leadSources: [],
  salesProcessTypes: [],
  companyIdentifications: [],
  peppolIdentifierTypes: [],
  countries: [],
  languages: [],
  users: [],
};

/** Query keys of the accounts. */
export const accountKeys = {
  all: ["accounts"] as const,
  byTaxNumber: (taxNumber: string, type: AccountType) => ["account-by-tax-number", taxNumber, type] as const,
  formOptions: (role: AccountType) => ["account-form-options", role] as const,
};

const accountByTaxNumberAnswer = z.object({ account: accountMatchSchema.nullable() });

/** The account that already has a tax number; a failed answer counts as none. */
export async function fetchAccountByTaxNumber(
  taxNumber: string,
  type: AccountType,
): Promise<AccountMatch | null> {
  const params = new URLSearchParams({ taxNumber, type });
  try {
    return (await getJson(`/api/v1/accounts/by-tax-number?${params.toString()}`, accountByTaxNumberAnswer))
      .account;
  } catch {
    return null;
  }
}

export function accountByTaxNumberQuery(taxNumber: string, type: AccountType) {
  return queryOptions({
    queryKey: accountKeys.byTaxNumber(taxNumber, type),
    queryFn: () => fetchAccountByTaxNumber(taxNumber, type),
    staleTime: 300_000,
  });
}

export function accountFormOptionsQuery(role: AccountType) {
  return queryOptions({
    queryKey: accountKeys.formOptions(role),
    queryFn: () =>
      getJson(`/api/v1/accounts/form-options?role=${encodeURIComponent(role)}`, accountFormOptionsSchema),
  });
}

type Address = {
  street?: string | null;
  city?: string | null;
  postalCode?: string | null;
  state?: string | null;
  countryCode: string | null;
};

/** The body of a new account as the quick create sends it. */
export type NewAccount = {
  companyName: string;
  email: string | null;
  phoneOffice: string | null;
  isCustomer: boolean;
  isSupplier: boolean;
  isPersonAccount: boolean;
  taxNumber: string | null;
  pan: string | null;
  contactFirstName: string | null;
  contactLastName: string | null;
  contactEmail: string | null;
  contactPhoneOffice: string | null;
  billingAddress: Address | null;
  shippingAddress: Address | null;
  requireShippingAddress: boolean;
};

/** A refused account: the service's message and its errors by field. */
export class AccountRefusedError extends Error {
  override readonly name = "AccountRefusedError";
  constructor(
    message: string,
    readonly status: number,
    readonly fieldErrors: Record<string, string>,
  ) {
    super(message);
  }
}

function fieldErrorsOf(body: unknown): Record<string, string> {
  if (body === null || typeof body !== "object") return {};
  const errors = (body as { errors?: unknown }).errors;
  if (errors === null || typeof errors !== "object" || Array.isArray(errors)) return {};
  const result: Record<string, string> = {};
  for (const [field, value] of Object.entries(errors)) {
    const text = Array.isArray(value) ? value.filter((item) => typeof item === "string").join(" ") : value;
    if (typeof text === "string" && text.trim() !== "") result[field] = text.trim();
  }
  return result;
}

/** Creates an account; a refusal carries the service's errors by field. */
export async function createAccount(account: NewAccount): Promise<{ id: number | string }> {
  const response = await apiFetch("/api/v1/accounts", {
    method: "POST",
    headers: { "Content-Type": "application/json" },
    body: JSON.stringify(account),
  });
  if (!response.ok) {
    const error = await readApiError(response.clone());
    let body: unknown = null;
    try {
      body = await response.json();
    } catch {
      body = null;
    }
    throw new AccountRefusedError(
      error.message,
      response.status,
      response.status === 422 ? fieldErrorsOf(body) : {},
    );
  }
  return parseAnswer(
    z.object({ id: z.union([z.number(), z.string()]) }),
    await response.json().catch(() => undefined),
    response.status,
  );
}
