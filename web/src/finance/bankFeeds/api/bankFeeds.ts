import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { getJson, useInvalidatingMutation, writeJson } from "../../../foundation/api/json";
import type { FeedMapping } from "../../model/feedAccounts";

const id = z.union([z.number(), z.string()]).transform(String);
const text = z
  .string()
  .nullish()
  .transform((value) => value ?? null);

const feedAccountSchema = z.object({
  id,
  name: z.string().catch(""),
  mask: text,
  type: text,
  subtype: text,
  ignored: z.boolean().catch(false),
  bankAccountId: id.nullish().transform((value) => value ?? null),
});
export type FeedAccount = z.output<typeof feedAccountSchema>;

const connectionSchema = z.object({
  id,
  institutionName: text,
  needsReconnect: z.boolean().catch(false),
  lastSyncedOn: text,
  lastError: text,
  accounts: z.array(feedAccountSchema).catch([]),
});
export type BankConnection = z.output<typeof connectionSchema>;

const feedsSchema = z.object({
  enabled: z.boolean().catch(false),
  oauthBanks: z.boolean().catch(false),
  connections: z.array(connectionSchema).catch([]),
  bankAccounts: z.array(z.object({ id, label: z.string().catch("") })).catch([]),
});
export type BankFeeds = z.output<typeof feedsSchema>;

const linkTokenSchema = z.object({ linkToken: z.string().min(1) });
const syncedSchema = z.object({
  imported: z.coerce.number().catch(0),
  skipped: z.coerce.number().catch(0),
  pending: z.coerce.number().catch(0),
});
export type SyncAnswer = z.output<typeof syncedSchema>;

export const bankFeedKeys = { all: ["bank-feeds"] as const };

const connectionPath = (connectionId: string) =>
  `/api/v1/bank-feeds/connections/${encodeURIComponent(connectionId)}`;

export const bankFeedsQuery = () =>
  queryOptions({
    queryKey: bankFeedKeys.all,
    queryFn: () => getJson("/api/v1/bank-feeds", feedsSchema),
  });

/** A link token for the provider's dialog; with a connection id, one that logs that bank in again. */
export async function requestLinkToken(reconnectId: string | null): Promise<string> {
  const query = reconnectId === null ? "" : `?connectionId=${encodeURIComponent(reconnectId)}`;
  const answer = await writeJson("POST", `/api/v1/bank-feeds/link-token${query}`, undefined, linkTokenSchema);
  return answer.linkToken;
}

/** Tells the service about a finished link: a new connection, or the reconnected one. */
export function saveLink(reconnectId: string | null, publicToken: string, institutionName: string | null) {
  return reconnectId === null
    ? writeJson("POST", "/api/v1/bank-feeds/connections", { publicToken, institutionName }, z.unknown())
    : writeJson("POST", `${connectionPath(reconnectId)}/reconnected`, undefined, z.unknown());
}

export function useMapFeedAccount() {
  return useInvalidatingMutation({
    mutationFn: ({ accountId, mapping }: { accountId: string; mapping: FeedMapping }) =>
      writeJson("PUT", `/api/v1/bank-feeds/accounts/${encodeURIComponent(accountId)}`, mapping, z.unknown()),
    invalidates: () => [bankFeedKeys.all],
  });
}

export function useSyncConnection() {
  return useInvalidatingMutation({
    mutationFn: (connectionId: string) =>
      writeJson("POST", `${connectionPath(connectionId)}/sync`, undefined, syncedSchema),
    invalidates: () => [bankFeedKeys.all, ["bank-transactions"], ["bank-statements"]],
  });
}

export function useDisconnect() {
  return useInvalidatingMutation({
    mutationFn: (connectionId: string) =>
      writeJson("POST", `${connectionPath(connectionId)}/delete`, undefined, z.unknown()),
    invalidates: () => [bankFeedKeys.all],
  });
}
