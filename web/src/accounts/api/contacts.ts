import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { readApiError } from "../../foundation/api/apiError";
import { writeWithFieldErrors } from "../../foundation/api/fieldErrors";
import { getJson, sendJson, useInvalidatingMutation } from "../../foundation/api/json";
import { downloadFile } from "../../foundation/ui/downloadFile";
import { contactRowSchema } from "../../shared/accounts/contactSearch";
import type { ContactPayload } from "../model/contactForm";
import { recordKey, recordRoot, recordsOf } from "../../foundation/api/recordKeys";

const id = z.union([z.number(), z.string()]).transform(String);
const text = z
  .string()
  .nullish()
  .transform((value) => value ?? null);
const option = z.object({ value: z.coerce.string(), label: z.string() });
const optionList = z.array(option).catch([]).default([]);

const optionListsShape = {
  genders: optionList,
  salutations: optionList,
  titles: optionList,
  leadSources: optionList,
  lifecycleStages: optionList,
  managers: optionList,
  users: optionList,
};
export const contactFormOptionsSchema = z.object(optionListsShape);
export type ContactFormOptions = z.infer<typeof contactFormOptionsSchema>;

export const contactListSchema = z.object({
  rows: z.array(contactRowSchema),
  pagination: z.object({ page: z.number(), pageSize: z.number(), total: z.number() }),
  users: optionList,
  currentUserId: z
    .union([z.string(), z.number()])
    .nullish()
    .transform((value) => (value === null || value === undefined ? null : String(value))),
});
export type ContactList = z.infer<typeof contactListSchema>;

export const contactEditSchema = z.object({
  contact: z.record(z.string(), z.unknown()),
  account: z.object({ id, name: z.string() }).nullish(),
  ...optionListsShape,
});
export type ContactEdit = z.infer<typeof contactEditSchema>;

const linkedAccountSchema = z.object({
  accountId: id,
  accountName: text,
  relationRole: text,
  isCustomer: z.boolean().catch(false),
  isSupplier: z.boolean().catch(false),
  isActive: z.boolean().catch(true),
});
export type LinkedAccount = z.infer<typeof linkedAccountSchema>;

const linkedContactSchema = z.object({
  contactId: id,
  firstName: text,
  middleName: text,
  lastName: text,
  relationRole: text,
  jobTitle: text,
  email: text,
  phoneMobile: text,
  isActive: z.boolean().catch(true),
});
export type LinkedContact = z.infer<typeof linkedContactSchema>;

const pickedAccountSchema = z.object({ id, name: z.string(), taxNumber: text });
export type PickedAccount = z.infer<typeof pickedAccountSchema>;

export type ContactListParams = {
  page: number;
  pageSize: number;
  sort: string;
  direction: "asc" | "desc";
  search: string;
  searchFields: string[];
  filters?: string;
};

export type AccountPickerType = "all" | "customer" | "supplier";

/** Query keys of contacts and their links. */
export const contactKeys = {
  lists: recordsOf("contacts"),
  list: (params: ContactListParams) => ["contacts", params] as const,
  formOptions: (accountId: string) => ["contact-form-options", accountId] as const,
  record: (contactId: string) => recordKey("contacts", contactId, "edit"),
  linkedAccounts: (contactId: string) => recordKey("contacts", contactId, "linked-accounts"),
  linkedContacts: (accountId: string) => recordKey("accounts", accountId, "linked-contacts"),
  accountPicker: (type: AccountPickerType, text: string) => ["account-picker", type, text] as const,
  dashboard: (contactId: string) => recordKey("contacts", contactId, "dashboard"),
  accountShow: (accountId: string) => recordKey("accounts", accountId, "show"),
};

/** The list address: the search fields only while there is a search text. */
export function contactListPath(params: ContactListParams): string {
  const query = new URLSearchParams({
    page: String(params.page),
    pageSize: String(params.pageSize),
    sort: params.sort,
    direction: params.direction,
    search: params.search,
  });
  if (params.search.trim() !== "" && params.searchFields.length > 0)
    query.set("searchField", params.searchFields.join(","));
  if (params.filters) query.set("filters", params.filters);
  return `/api/v1/contacts?${query.toString()}`;
}

export const contactListQuery = (params: ContactListParams) =>
  queryOptions({
    queryKey: contactKeys.list(params),
    queryFn: () => getJson(contactListPath(params), contactListSchema),
  });

export const contactFormOptionsQuery = (accountId: string) =>
  queryOptions({
    queryKey: contactKeys.formOptions(accountId),
    queryFn: () =>
      getJson(
        accountId === ""
          ? "/api/v1/contacts/form-options"
          : `/api/v1/contacts/form-options?accountId=${encodeURIComponent(accountId)}`,
        contactFormOptionsSchema,
      ),
  });

export const contactEditQuery = (contactId: string) =>
  queryOptions({
    queryKey: contactKeys.record(contactId),
    queryFn: () => getJson(`/api/v1/contacts/${encodeURIComponent(contactId)}`, contactEditSchema),
  });

export const linkedAccountsQuery = (contactId: string) =>
  queryOptions({
    queryKey: contactKeys.linkedAccounts(contactId),
    queryFn: async () =>
      (
        await getJson(
          `/api/v1/contacts/${encodeURIComponent(contactId)}/linked-accounts`,
          z.object({ relations: z.array(linkedAccountSchema) }),
        )
      ).relations,
  });

export const linkedContactsQuery = (accountId: string) =>
  queryOptions({
    queryKey: contactKeys.linkedContacts(accountId),
    queryFn: async () =>
      (
        await getJson(
          `/api/v1/accounts/${encodeURIComponent(accountId)}/linked-contacts`,
          z.object({ relations: z.array(linkedContactSchema) }),
        )
      ).relations,
  });

export const accountPickerQuery = (type: AccountPickerType, search: string) =>
  queryOptions({
    queryKey: contactKeys.accountPicker(type, search),
    queryFn: () => {
      const query = new URLSearchParams({ q: search, type, limit: "20" });
      return getJson(`/api/v1/accounts/search?${query.toString()}`, z.array(pickedAccountSchema));
    },
  });

/** Saves the export of the contacts matching the search. */
export function exportContacts(params: Pick<ContactListParams, "search" | "sort" | "direction">) {
  const query = new URLSearchParams({
    search: params.search,
    sort: params.sort,
    direction: params.direction,
  });
  return downloadFile(`/api/v1/export/mail-contact?${query.toString()}`, "contacts.csv");
}

async function sendOrThrow(method: string, path: string): Promise<void> {
  const response = await sendJson(method, path);
  if (!response.ok) throw await readApiError(response);
}

export function useDeleteContact() {
  return useInvalidatingMutation({
    mutationFn: (contactId: string) =>
      sendOrThrow("DELETE", `/api/v1/contacts/${encodeURIComponent(contactId)}/delete`),
    invalidates: () => [contactKeys.lists],
  });
}

export function useRestoreContact() {
  return useInvalidatingMutation({
    mutationFn: (contactId: string) =>
      sendOrThrow("POST", `/api/v1/contacts/${encodeURIComponent(contactId)}/restore`),
    invalidates: () => [contactKeys.lists],
  });
}

export function useCreateContact() {
  return useInvalidatingMutation({
    mutationFn: (payload: ContactPayload) =>
      writeWithFieldErrors("POST", "/api/v1/contacts", payload, z.unknown()),
    invalidates: (_data, payload) => [
      contactKeys.lists,
      ...(payload.accountId ? [recordRoot("accounts", payload.accountId)] : []),
    ],
  });
}

export function useSaveContact(contactId: string) {
  return useInvalidatingMutation({
    mutationFn: (payload: ContactPayload) =>
      writeWithFieldErrors("PUT", `/api/v1/contacts/${encodeURIComponent(contactId)}`, payload, z.unknown()),
    // The lists hold every contact's own views and pickers too (their keys start with "contacts").
    invalidates: () => [contactKeys.lists],
  });
}

export type ContactLink = { accountId: string; contactId: string; relationRole: string | null };

/** The keys a change of one link refreshes: both sides' panels and pages. */
function linkKeys(link: Pick<ContactLink, "accountId" | "contactId">) {
  return [recordRoot("contacts", link.contactId), recordRoot("accounts", link.accountId)];
}

export function useLinkContact() {
  return useInvalidatingMutation({
    mutationFn: (link: ContactLink) =>
      writeWithFieldErrors("POST", "/api/v1/account-contact-relations", link, z.unknown()),
    invalidates: (_data, link) => linkKeys(link),
  });
}

export function useUnlinkContact() {
  return useInvalidatingMutation({
    mutationFn: (link: Pick<ContactLink, "accountId" | "contactId">) =>
      sendOrThrow(
        "DELETE",
        `/api/v1/contacts/${encodeURIComponent(link.contactId)}/accounts/${encodeURIComponent(link.accountId)}`,
      ),
    invalidates: (_data, link) => linkKeys(link),
  });
}
