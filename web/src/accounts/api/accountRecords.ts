import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { readApiError } from "../../foundation/api/apiError";
import { writeWithFieldErrors } from "../../foundation/api/fieldErrors";
import { getJson, sendJson, useInvalidatingMutation } from "../../foundation/api/json";
import { downloadFile } from "../../foundation/ui/downloadFile";
import type { AccountPayload } from "../model/accountForm";
import { accountKeys } from "../../shared/accounts/taxNumbers/api/accounts";
import { recordKey, recordRoot } from "../../foundation/api/recordKeys";

const id = z.union([z.number(), z.string()]);
const text = z
  .string()
  .nullish()
  .transform((value) => value ?? null);
const option = z.object({ value: z.coerce.string(), label: z.string() });
const optionList = z.array(option).catch([]).default([]);

export const accountListRowSchema = z.object({
  id,
  accountNumber: text,
  name: text,
  email: text,
  phoneOffice: text,
  city: text,
  state: text,
  countryCode: text,
  taxNumber: text,
  cocNumber: text,
  assignedToId: z
    .union([z.string(), z.number()])
    .nullish()
    .transform((value) => (value === null || value === undefined ? null : String(value))),
  isCustomer: z.boolean().catch(false),
  isSupplier: z.boolean().catch(false),
});
export type AccountListRow = z.infer<typeof accountListRowSchema>;

export const accountListSchema = z.object({
  rows: z.array(accountListRowSchema),
  pagination: z.object({ page: z.number(), pageSize: z.number(), total: z.number() }),
  sortState: z.object({ sort: z.string(), direction: z.enum(["asc", "desc"]) }).optional(),
  search: z.string().optional(),
  users: optionList,
  currentUserId: z
    .union([z.string(), z.number()])
    .nullish()
    .transform((value) => (value === null || value === undefined ? null : String(value))),
});
export type AccountList = z.infer<typeof accountListSchema>;

const addressSchema = z.record(z.string(), z.unknown());

/** The account as the edit page reads it; the form mapping reads each field itself. */
export const accountRecordSchema = z
  .object({
    companyName: text,
    billingAddress: addressSchema.nullish(),
    shippingAddress: addressSchema.nullish(),
    bankAccount: addressSchema.nullish(),
  })
  .catchall(z.unknown());
export type AccountRecord = z.infer<typeof accountRecordSchema>;

export const accountEditSchema = z.object({
  account: accountRecordSchema,
  industries: optionList,
  leadSources: optionList,
  salesProcessTypes: optionList,
  companyIdentifications: optionList,
  peppolIdentifierTypes: optionList,
  countries: optionList,
  languages: optionList,
  users: optionList,
  formMeta: z
    .object({
      countryCode: text,
      isPeppolEnabled: z.boolean().catch(false),
      currencySymbol: text,
    })
    .partial()
    .catch({})
    .default({}),
});
export type AccountEdit = z.infer<typeof accountEditSchema>;

export type AccountListParams = {
  page: number;
  pageSize: number;
  sort: string;
  direction: "asc" | "desc";
  search: string;
  role?: "customer" | "supplier";
  searchFields: string[];
  filters?: string;
};

/** Query keys of the account records: lists under `accounts`, the edit record under `account-edit`. */
export const accountRecordKeys = {
  lists: accountKeys.all,
  list: (params: AccountListParams) => [...accountKeys.all, "list", params] as const,
  edit: (accountId: string) => recordKey("accounts", accountId, "edit"),
};

/** The list address: the search fields only while there is a search text. */
export function accountListPath(params: AccountListParams): string {
  const query = new URLSearchParams({
    page: String(params.page),
    pageSize: String(params.pageSize),
    sort: params.sort,
    direction: params.direction,
    search: params.search,
  });
  if (params.role) query.set("role", params.role);
  if (params.search.trim() !== "" && params.searchFields.length > 0)
    query.set("searchField", params.searchFields.join(","));
  if (params.filters) query.set("filters", params.filters);
  return `/api/v1/accounts?${query.toString()}`;
}

export const accountListQuery = (params: AccountListParams) =>
  queryOptions({
    queryKey: accountRecordKeys.list(params),
    queryFn: () => getJson(accountListPath(params), accountListSchema),
  });

export const accountEditQuery = (accountId: string) =>
  queryOptions({
    queryKey: accountRecordKeys.edit(accountId),
    queryFn: () => getJson(`/api/v1/accounts/${encodeURIComponent(accountId)}`, accountEditSchema),
  });

/** Saves the export of the accounts matching the search; role and filters are not part of it. */
export function exportAccounts(params: Pick<AccountListParams, "search" | "sort" | "direction">) {
  const query = new URLSearchParams({
    search: params.search,
    sort: params.sort,
    direction: params.direction,
  });
  return downloadFile(`/api/v1/export/account?${query.toString()}`, "accounts.csv");
}

async function sendOrThrow(method: string, path: string): Promise<void> {
  const response = await sendJson(method, path);
  if (!response.ok) throw await readApiError(response);
}

export function useDeleteAccount() {
  return useInvalidatingMutation({
    mutationFn: (accountId: string) =>
      sendOrThrow("DELETE", `/api/v1/accounts/${encodeURIComponent(accountId)}/delete`),
    invalidates: () => [accountRecordKeys.lists],
  });
}

export function useRestoreAccount() {
  return useInvalidatingMutation({
    mutationFn: (accountId: string) =>
      sendOrThrow("POST", `/api/v1/accounts/${encodeURIComponent(accountId)}/restore`),
    invalidates: () => [accountRecordKeys.lists],
  });
}

function saveAccount(accountId: string, payload: AccountPayload): Promise<unknown> {
  return writeWithFieldErrors(
    "PUT",
    `/api/v1/accounts/${encodeURIComponent(accountId)}`,
    payload,
    z.unknown(),
  );
}

export function useSaveAccount(accountId: string) {
  return useInvalidatingMutation({
    mutationFn: (payload: AccountPayload) => saveAccount(accountId, payload),
    invalidates: () => [accountRecordKeys.lists, recordRoot("accounts", accountId)],
  });
}
