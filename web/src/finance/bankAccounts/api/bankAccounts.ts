import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { readApiError } from "../../../foundation/api/apiError";
import { apiFetch } from "../../../foundation/api/apiFetch";
import { writeWithFieldErrors } from "../../../foundation/api/fieldErrors";
import { getJson, parseAnswer, sendJson, useInvalidatingMutation } from "../../../foundation/api/json";
import type { BankAccountBody } from "../../model/bankAccountBody";

const text = z
  .string()
  .nullish()
  .transform((value) => value ?? null);

export const bankAccountSchema = z.object({
  id: z.union([z.number(), z.string()]),
  bankName: z
    .string()
    .nullish()
    .transform((value) => value ?? ""),
  bankAccountNumber: z
    .string()
    .nullish()
    .transform((value) => value ?? ""),
  bankAccountName: text,
  routingNumber: text,
  bicCode: text,
  achCompanyId: text,
  isDefault: z.boolean().catch(false),
  logoFile: text,
  logoUrl: text,
});
export type BankAccount = z.infer<typeof bankAccountSchema>;

const listSchema = z.object({
  rows: z.array(bankAccountSchema),
  pagination: z.object({ page: z.number(), pageSize: z.number(), total: z.number() }),
});
const logoSchema = z.object({ fileName: z.string(), url: z.string() });
export type UploadedLogo = z.infer<typeof logoSchema>;

export const bankAccountKeys = {
  all: ["bank-accounts"] as const,
  list: (query: string) => ["bank-accounts", query] as const,
  record: (accountId: string) => ["bank-account", accountId] as const,
};

const base = "/api/v1/bank-accounts";
const at = (accountId: string | number, rest = "") =>
  `${base}/${encodeURIComponent(String(accountId))}${rest}`;

export const bankAccountsQuery = (query: string) =>
  queryOptions({
    queryKey: bankAccountKeys.list(query),
    queryFn: () => getJson(`${base}?${query}`, listSchema),
  });

export const bankAccountQuery = (accountId: string) =>
  queryOptions({
    queryKey: bankAccountKeys.record(accountId),
    queryFn: () => getJson(at(accountId), z.object({ account: bankAccountSchema })),
  });

/** Uploads a logo to an account; the answer names the stored file and its address. */
export async function uploadBankAccountLogo(accountId: string | number, file: File): Promise<UploadedLogo> {
  const form = new FormData();
  form.set("file", file);
  const response = await apiFetch(at(accountId, "/logo"), { method: "POST", body: form });
  if (!response.ok) throw await readApiError(response, "Could not upload the logo.");
  return parseAnswer(logoSchema, await response.json().catch(() => undefined), response.status);
}

export function useCreateBankAccount() {
  return useInvalidatingMutation({
    mutationFn: (body: BankAccountBody) =>
      writeWithFieldErrors("POST", base, body, z.object({ id: z.union([z.number(), z.string()]) })),
    invalidates: () => [bankAccountKeys.all],
  });
}

export function useUpdateBankAccount(accountId: string) {
  return useInvalidatingMutation({
    mutationFn: (body: BankAccountBody) => writeWithFieldErrors("PUT", at(accountId), body, z.unknown()),
    invalidates: () => [bankAccountKeys.all, bankAccountKeys.record(accountId)],
  });
}

function useAccountAction(method: string, rest: string) {
  return useInvalidatingMutation({
    mutationFn: async (accountId: string | number) => {
      const response = await sendJson(method, at(accountId, rest));
      if (!response.ok) throw await readApiError(response);
    },
    invalidates: () => [bankAccountKeys.all],
  });
}

export const useSetDefaultBankAccount = () => useAccountAction("POST", "/set-default");
export const useDeleteBankAccount = () => useAccountAction("DELETE", "");

export function useUploadBankAccountLogo(accountId: string) {
  return useInvalidatingMutation({
    mutationFn: (file: File) => uploadBankAccountLogo(accountId, file),
    invalidates: () => [bankAccountKeys.all, bankAccountKeys.record(accountId)],
  });
}
