import { queryOptions, useQuery } from "@tanstack/react-query";
import { z } from "zod";
import { apiFetch } from "../../../foundation/api/apiFetch";
import { formatNumber, getCurrencySymbolFor } from "../../../foundation/format/numberFormat";
import { emptyAddress, type DocumentAddress, type DocumentForm } from "../../model/documentForm";
import { recordKey } from "../../../foundation/api/recordKeys";

export type AccountType = "customer" | "supplier";

const optionalText = z
  .union([z.string(), z.number()])
  .nullish()
  .transform((value) => (value === null || value === undefined || value === "" ? null : String(value)));

const outstandingSchema = z.object({
  amount: z.coerce.number(),
  currency: z
    .string()
    .nullish()
    .transform((value) => value ?? null),
  overdue: z
    .boolean()
    .nullish()
    .transform((value) => value ?? false),
});
export type OutstandingBalance = z.infer<typeof outstandingSchema>;

export const accountSearchResultSchema = z.object({
  id: z.union([z.string(), z.number()]),
  name: z.string(),
  plainName: optionalText,
  accountNumber: optionalText,
  city: optionalText,
  taxNumber: optionalText,
  outstanding: z.array(outstandingSchema).nullish(),
});
export type AccountSearchResult = z.infer<typeof accountSearchResultSchema>;

export type AccountOption = {
  value: string;
  label: string;
  plainName: string;
  accountNumber: string | null;
  city: string | null;
  taxNumber: string | null;
  outstanding: OutstandingBalance[];
};

export function toAccountOption(result: AccountSearchResult): AccountOption {
  return {
    value: String(result.id),
    label: result.name,
    plainName: result.plainName ?? result.name,
    accountNumber: result.accountNumber,
    city: result.city,
    taxNumber: result.taxNumber,
    outstanding: result.outstanding ?? [],
  };
}

export function accountTypeFor(isPurchase: boolean): AccountType {
  return isPurchase ? "supplier" : "customer";
}

export function accountSearchUrl(query: string, type: AccountType): string {
  const params = new URLSearchParams({ q: query, type, limit: "20", withBalance: "1" });
  return `/api/v1/accounts/search?${params.toString()}`;
}

export const accountSearchQueryKey = (type: AccountType) => ["account-search", type, ""] as const;

/** The accounts matching a text; a failed answer gives none. */
export async function fetchAccountOptions(query: string, type: AccountType): Promise<AccountOption[]> {
  try {
    const response = await apiFetch(accountSearchUrl(query, type));
    if (!response.ok) return [];
    const parsed = z.array(accountSearchResultSchema).safeParse(await response.json());
    return parsed.success ? parsed.data.map(toAccountOption) : [];
  } catch {
    return [];
  }
}

/** The options for an empty search, shared through the query cache. */
export function useAccountOptions(type: AccountType, enabled: boolean): AccountOption[] | undefined {
  return useQuery({
    queryKey: accountSearchQueryKey(type),
    queryFn: () => fetchAccountOptions("", type),
    enabled,
  }).data;
}

/** A create choice is offered for a text of at least 2 characters that no option's label equals. */
export function canOfferCreate(text: string, options: readonly { label: string }[]): boolean {
  const trimmed = text.trim();
  if (trimmed.length < 2) return false;
  const key = trimmed.toLowerCase();
  return !options.some((option) => option.label.toLowerCase() === key);
}

/** Balances as one text in the user's separators: each amount with its currency's symbol, or alone without one, joined by " · ". */
export function formatOutstanding(balances: readonly OutstandingBalance[]): string {
  return balances
    .map((balance) =>
      balance.currency
        ? `${getCurrencySymbolFor(balance.currency)} ${formatNumber(balance.amount)}`
        : formatNumber(balance.amount),
    )
    .join(" · ");
}

const addressSchema = z
  .object({
    street: optionalText,
    city: optionalText,
    postalCode: optionalText,
    state: optionalText,
    countryCode: optionalText,
  })
  .nullish()
  .transform((value) => value ?? null);

/** The answer of an account's document settings, as the account panel reads it. */
export const accountDocumentSettingsSchema = z.object({
  account: z.object({
    id: z.union([z.string(), z.number()]).transform(String),
    name: z.string().nullish(),
    accountNumber: optionalText,
    pan: optionalText,
    taxNumber: optionalText,
    isTaxReverseApplicable: z
      .boolean()
      .nullish()
      .transform((value) => value ?? false),
  }),
  billingAddress: addressSchema,
  shippingAddress: addressSchema,
  contacts: z
    .array(
      z.object({
        id: z.union([z.string(), z.number()]).transform(String),
        firstName: optionalText,
        middleName: optionalText,
        lastName: optionalText,
        isPrimary: z
          .boolean()
          .nullish()
          .transform((value) => value ?? false),
      }),
    )
    .default([]),
  defaults: z
    .object({
      language: optionalText,
      currencyCode: optionalText,
      paymentMethod: optionalText,
      paymentTermId: optionalText,
      documentTermId: optionalText,
      documentDesignId: optionalText,
      sequenceNumberId: optionalText,
      daysExpiry: z.coerce.number().nullish(),
    })
    .nullish()
    .transform((value) => value ?? null),
  customFields: z
    .record(z.string(), z.object({ applyValue: z.boolean().nullish(), value: z.unknown() }))
    .nullish()
    .transform((value) => value ?? {}),
  taxLegalText: optionalText,
});
export type PanelAccountSettings = z.infer<typeof accountDocumentSettingsSchema>;

export function accountDocumentSettingsQuery(accountId: string, documentType: string) {
  return queryOptions({
    queryKey: recordKey("accounts", accountId, "document-settings", documentType),
    queryFn: async () => {
      const response = await apiFetch(
        `/api/v1/accounts/${encodeURIComponent(accountId)}/document-settings?documentType=${encodeURIComponent(documentType)}`,
      );
      if (!response.ok) throw new Error(`Account settings answered ${response.status}`);
      return accountDocumentSettingsSchema.parse(await response.json());
    },
    staleTime: 300_000,
  });
}

function toAddress(address: PanelAccountSettings["billingAddress"]): DocumentAddress {
  return { ...emptyAddress, ...address };
}

function addDays(isoDate: string, days: number): string {
  const date = new Date(`${isoDate}T00:00:00Z`);
  date.setUTCDate(date.getUTCDate() + days);
  return date.toISOString().slice(0, 10);
}

export type FieldChange = { [F in keyof DocumentForm]: [F, DocumentForm[F]] }[keyof DocumentForm];

/**
 * The fields an account's document settings set on the form, in the order they are applied.
 * `pan` is the PAN to fill in GST mode (already worked out by the caller), or null.
 */
export function accountDefaultChanges(
  settings: PanelAccountSettings,
  form: Pick<DocumentForm, "dateDocument" | "dateExpiration">,
  pan: string | null,
): FieldChange[] {
  const changes: FieldChange[] = [["customerNumber", settings.account.accountNumber]];
  if (pan) changes.push(["accountPan", pan]);
  if (settings.billingAddress) changes.push(["billingAddress", toAddress(settings.billingAddress)]);
  if (settings.shippingAddress?.street) {
    changes.push(["hasShippingAddress", true], ["shippingAddress", toAddress(settings.shippingAddress)]);
  }
  const defaults = settings.defaults;
  if (defaults) {
    if (defaults.language) changes.push(["language", defaults.language]);
    if (defaults.currencyCode) changes.push(["currency", defaults.currencyCode]);
    if (defaults.paymentMethod) changes.push(["paymentMethod", defaults.paymentMethod]);
    if (defaults.paymentTermId) changes.push(["paymentTermId", defaults.paymentTermId]);
    if (defaults.documentTermId) changes.push(["documentTermId", defaults.documentTermId]);
    if (defaults.documentDesignId) changes.push(["documentDesignId", defaults.documentDesignId]);
    if (defaults.sequenceNumberId) changes.push(["sequenceId", defaults.sequenceNumberId]);
    const days = defaults.daysExpiry ?? 0;
    if (days > 0) {
      changes.push(["daysExpiry", days] as FieldChange);
      if (form.dateDocument && !form.dateExpiration) {
        changes.push(["dateExpiration", addDays(form.dateDocument, days)] as FieldChange);
      }
    }
  }
  const primary = settings.contacts.find((contact) => contact.isPrimary);
  if (primary) changes.push(["billingContactAccountId", primary.id]);
  for (const [name, field] of Object.entries(settings.customFields)) {
    if (
      field.applyValue === true &&
      field.value !== null &&
      field.value !== undefined &&
      field.value !== ""
    ) {
      changes.push([name, field.value] as unknown as FieldChange);
    }
  }
  changes.push([
    "vatLegalText",
    settings.account.isTaxReverseApplicable && settings.taxLegalText ? settings.taxLegalText : null,
  ]);
  return changes;
}
