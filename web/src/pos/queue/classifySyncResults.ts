import type { SyncResult } from "../protocol/tillSchemas";

export type SyncClassification = {
  forget: string[];
  rejected: Array<{ clientUuid: string; reason: string }>;
  retry: string[];
};

/**
 * What to do with each order of a batch, by its own result: accepted or duplicate is forgotten,
 * rejected is kept with its reason, anything else (no result, an unknown status) stays pending.
 */
export function classifySyncResults(batch: string[], results: SyncResult[]): SyncClassification {
  const byUuid = new Map(results.map((result) => [result.clientUuid, result]));
  const classification: SyncClassification = { forget: [], rejected: [], retry: [] };
  for (const uuid of batch) {
    const result = byUuid.get(uuid);
    if (result?.status === "accepted" || result?.status === "duplicate") classification.forget.push(uuid);
    else if (result?.status === "rejected")
      classification.rejected.push({ clientUuid: uuid, reason: result.reason || "Refused by the server." });
    else classification.retry.push(uuid);
  }
  return classification;
}
