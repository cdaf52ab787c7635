import { queryOptions, useQueryClient } from "@tanstack/react-query";
import { z } from "zod";
import { accountKeys } from "../../foundation/account/userAccountApi";
import { readApiError } from "../../foundation/api/apiError";
import { getJson, sendJson, useInvalidatingMutation, writeJson } from "../../foundation/api/json";
import { apiKeysPath } from "../model/apiKeyScopes";

const text = z
  .string()
  .nullish()
  .transform((value) => value ?? null);

const apiKeySchema = z.object({
  id: z.union([z.number(), z.string()]),
  name: text,
  clientId: text,
  lookupId: text,
  scopes: z
    .array(z.string())
    .nullable()
    .optional()
    .transform((value) => value ?? null),
  boundOwnerId: z
    .union([z.number(), z.string()])
    .nullish()
    .transform((value) => value ?? null),
  expired: z
    .boolean()
    .nullish()
    .transform((value) => value === true),
  expiresAt: text,
  lastUsedAt: text,
  createdOn: text,
});
export type ApiKey = z.infer<typeof apiKeySchema>;

export const securityKeys = {
  apiKeys: (inDemo: boolean) => ["api-keys", inDemo] as const,
  twoFactor: () => ["two-factor-auth"] as const,
  loginHistory: (query: string) => ["login-history", query] as const,
};

export const apiKeysQuery = (inDemo: boolean) =>
  queryOptions({
    queryKey: securityKeys.apiKeys(inDemo),
    queryFn: async () => (await getJson(apiKeysPath(inDemo), z.object({ keys: z.array(apiKeySchema) }))).keys,
  });

export function useGenerateApiKey(inDemo: boolean) {
  return useInvalidatingMutation({
    mutationFn: (body: { name: string; scopes: string[] }) =>
      writeJson("POST", apiKeysPath(inDemo), body, z.object({ token: z.string() })),
    invalidates: () => [securityKeys.apiKeys(inDemo)],
  });
}

export function useRenameApiKey() {
  return useInvalidatingMutation({
    mutationFn: async ({ id, name }: { id: string | number; name: string }) => {
      const response = await sendJson("PUT", `/api/v1/api-keys/${encodeURIComponent(String(id))}`, { name });
      if (!response.ok) throw await readApiError(response);
    },
    invalidates: () => [["api-keys"]],
  });
}

export function useDeleteApiKey(inDemo: boolean) {
  return useInvalidatingMutation({
    mutationFn: async (id: string | number) => {
      const response = await sendJson("DELETE", `${apiKeysPath(inDemo)}/${encodeURIComponent(String(id))}`);
      if (!response.ok) throw await readApiError(response);
    },
    invalidates: () => [securityKeys.apiKeys(inDemo)],
  });
}

const twoFactorSchema = z.object({
  hasSecret: z
    .boolean()
    .nullish()
    .transform((value) => value === true),
  isEnabled: z.boolean(),
  qrCode: text,
  secret: text,
});
export type TwoFactorState = z.infer<typeof twoFactorSchema>;

export const twoFactorStateQuery = () =>
  queryOptions({
    queryKey: securityKeys.twoFactor(),
    queryFn: () => getJson("/api/v1/two-factor-auth", twoFactorSchema),
  });

/** Two-factor changes reload this page's state and the profile's On/Off badge. */
function useTwoFactorReload() {
  const queryClient = useQueryClient();
  return () =>
    Promise.all([
      queryClient.invalidateQueries({ queryKey: securityKeys.twoFactor() }),
      queryClient.invalidateQueries({ queryKey: accountKeys.twoFactor() }),
    ]);
}

export async function startTwoFactor(): Promise<void> {
  const response = await sendJson("POST", "/api/v1/two-factor-auth/enable");
  if (!response.ok) throw await readApiError(response);
}

export const toggleTwoFactor = (authCode: string) =>
  writeJson("POST", "/api/v1/two-factor-auth/toggle", { authCode }, z.object({ isEnabled: z.boolean() }));

export { useTwoFactorReload };

const signInSchema = z.object({
  createdOn: text,
  firstName: text,
  middleName: text,
  lastName: text,
  email: text,
  ip: text,
});
export type SignInRow = z.infer<typeof signInSchema>;

const listAnswer = z.object({
  rows: z.array(signInSchema),
  pagination: z.object({ page: z.number(), pageSize: z.number(), total: z.number() }),
});

export const loginHistoryQuery = (query: string) =>
  queryOptions({
    queryKey: securityKeys.loginHistory(query),
    queryFn: () => getJson(`/api/v1/login-history?${query}`, listAnswer),
  });
