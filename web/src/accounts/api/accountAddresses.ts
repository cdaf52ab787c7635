import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { readApiError } from "../../foundation/api/apiError";
import { writeWithFieldErrors } from "../../foundation/api/fieldErrors";
import { getJson, sendJson, useInvalidatingMutation } from "../../foundation/api/json";
import { recordKey, recordRoot } from "../../foundation/api/recordKeys";

const text = z
  .string()
  .nullish()
  .transform((value) => value ?? "");

export const addressEntrySchema = z.object({
  id: z.union([z.number(), z.string()]).transform(String),
  addressType: z.string(),
  accountName: text,
  contactPerson: text,
  street: text,
  postOfficeBox: text,
  postalCode: text,
  city: text,
  state: text,
  region: text,
  description: text,
  countryCode: text,
  locale: text,
  phone: text,
  isCountryShown: z.boolean().catch(false),
  isDefault: z.boolean().catch(false),
});
/** An address of the account's address book, texts empty rather than null. */
export type AddressEntry = z.infer<typeof addressEntrySchema>;

const addressBookSchema = z.object({
  addresses: z.array(addressEntrySchema),
  permissions: z.object({ canModify: z.boolean().catch(false) }).catch({ canModify: false }),
});

export const accountAddressKeys = {
  book: (accountId: string) => recordKey("accounts", accountId, "addresses"),
};

const base = (accountId: string) => `/api/v1/accounts/${encodeURIComponent(accountId)}/addresses`;

export const accountAddressesQuery = (accountId: string) =>
  queryOptions({
    queryKey: accountAddressKeys.book(accountId),
    queryFn: () => getJson(base(accountId), addressBookSchema),
  });

/** The body of a saved address: every field, empty texts as they stand. */
export type AddressDraft = Omit<AddressEntry, "id"> & { id: string | null };

export function useSaveAddress(accountId: string) {
  return useInvalidatingMutation({
    mutationFn: ({ id, ...fields }: AddressDraft) =>
      writeWithFieldErrors(
        id === null ? "POST" : "PUT",
        id === null ? base(accountId) : `${base(accountId)}/${encodeURIComponent(id)}`,
        fields,
        z.unknown(),
      ),
    invalidates: () => [recordRoot("accounts", accountId)],
  });
}

async function sendOrThrow(method: string, path: string): Promise<void> {
  const response = await sendJson(method, path);
  if (!response.ok) throw await readApiError(response);
}

export function useDeleteAddress(accountId: string) {
  return useInvalidatingMutation({
    mutationFn: (addressId: string) =>
      sendOrThrow("DELETE", `${base(accountId)}/${encodeURIComponent(addressId)}`),
    invalidates: () => [recordRoot("accounts", accountId)],
  });
}

export function useSetDefaultAddress(accountId: string) {
  return useInvalidatingMutation({
    mutationFn: (addressId: string) =>
      sendOrThrow("PATCH", `${base(accountId)}/${encodeURIComponent(addressId)}/set-default`),
    invalidates: () => [recordRoot("accounts", accountId)],
  });
}
