import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { getJson, sendJson, useInvalidatingMutation } from "../../../foundation/api/json";
import { readApiError } from "../../../foundation/api/apiError";
import { writeWithFieldErrors } from "../../../foundation/api/fieldErrors";
import type { LedgerAccountBody } from "../../model/ledgerAccountBody";

const id = z.union([z.number(), z.string()]);
const text = z
  .string()
  .nullish()
  .transform((value) => value ?? null);
export const optionSchema = z.object({ value: z.coerce.string(), label: z.string() });
export type Option = z.infer<typeof optionSchema>;

export const ledgerAccountSchema = z.object({
  id,
  code: z
    .string()
    .nullish()
    .transform((value) => value ?? ""),
  description: text,
  codeAlias: text,
  codeReference: text,
  codeReferenceDescription: text,
  balanceSide: z
    .string()
    .nullish()
    .transform((value) => value ?? "D"),
  balanceType: z
    .string()
    .nullish()
    .transform((value) => value ?? "P"),
  ledgerAccountScheme: text,
  taxCode: text,
  typeCode: z
    .union([z.number(), z.string()])
    .nullish()
    .transform((value) => value ?? null),
  remark: text,
  excludeTaxListing: z.boolean().catch(false),
  isBlocked: z.boolean().catch(false),
  isDefault: z.boolean().catch(false),
  createdOn: text,
});
export type LedgerAccount = z.infer<typeof ledgerAccountSchema>;

const listSchema = z.object({
  rows: z.array(ledgerAccountSchema),
  pagination: z.object({ page: z.number(), pageSize: z.number(), total: z.number() }),
});

const recordSchema = z.object({
  account: ledgerAccountSchema,
  typeCodes: z.array(optionSchema).catch([]),
  taxCodes: z.array(optionSchema).catch([]),
});

export const ledgerAccountFormOptionsSchema = z.object({
  ledgerAccounts: z
    .array(
      z.object({
        id,
        label: z.string(),
        code: z
          .string()
          .nullish()
          .transform((value) => value ?? ""),
        description: text,
      }),
    )
    .catch([]),
  typeCodes: z.array(optionSchema).catch([]),
  taxCodes: z.array(optionSchema).catch([]),
});
export type LedgerAccountFormOptions = z.infer<typeof ledgerAccountFormOptionsSchema>;

export const ledgerAccountKeys = {
  all: ["ledger-accounts"] as const,
  list: (query: string) => ["ledger-accounts", query] as const,
  record: (accountId: string) => ["ledger-account", accountId] as const,
  options: ["ledger-account-form-options"] as const,
};

const base = "/api/v1/ledger-accounts";

export const ledgerAccountsQuery = (query: string) =>
  queryOptions({
    queryKey: ledgerAccountKeys.list(query),
    queryFn: () => getJson(`${base}?${query}`, listSchema),
  });

export const ledgerAccountQuery = (accountId: string) =>
  queryOptions({
    queryKey: ledgerAccountKeys.record(accountId),
    queryFn: () => getJson(`${base}/${encodeURIComponent(accountId)}`, recordSchema),
  });

export const ledgerAccountFormOptionsQuery = () =>
  queryOptions({
    queryKey: ledgerAccountKeys.options,
    queryFn: () => getJson(`${base}/form-options`, ledgerAccountFormOptionsSchema),
  });

/** Creates (no id) or changes an account; a 422 carries the errors by field. */
export function useSaveLedgerAccount(accountId: string | null) {
  return useInvalidatingMutation({
    mutationFn: (body: LedgerAccountBody) =>
      accountId === null
        ? writeWithFieldErrors("POST", base, body, ledgerAccountSchema)
        : writeWithFieldErrors("PUT", `${base}/${encodeURIComponent(accountId)}`, body, ledgerAccountSchema),
    invalidates: () => [
      ledgerAccountKeys.all,
      ledgerAccountKeys.options,
      ...(accountId === null ? [] : [ledgerAccountKeys.record(accountId)]),
    ],
  });
}

export function useDeleteLedgerAccount() {
  return useInvalidatingMutation({
    mutationFn: async (accountId: string | number) => {
      const response = await sendJson("DELETE", `${base}/${encodeURIComponent(String(accountId))}`);
      if (!response.ok) throw await readApiError(response);
    },
    invalidates: () => [ledgerAccountKeys.all, ledgerAccountKeys.options],
  });
}
