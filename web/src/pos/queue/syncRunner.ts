import { tillApi } from "../protocol/tillApi";
import { TillAuthError, TillOfflineError } from "../protocol/tillErrors";
import type { PosDevice } from "../till/tillDevice";
import { classifySyncResults } from "./classifySyncResults";
import { forgetQueuedOrders, listQueuedOrders, markOrderRejected } from "./orderQueue";
import type { QueuedOrder } from "./posDatabase";

export const SYNC_BATCH_SIZE = 50;

export type QueueCount = {
  pending: number;
  rejected: QueuedOrder[];
  /** Pending orders of an earlier pairing the service no longer takes: kept, never deleted. */
  unsendable: number;
};

export type SyncOutcome = QueueCount & {
  /** true after a complete sync, false when the server could not be reached, null otherwise. */
  online: boolean | null;
};

export type SyncDependencies = {
  currentDevice: () => PosDevice | null;
  onAuthError: (error: TillAuthError) => void;
  /** Secrets of earlier pairings the service refused during this page's life. */
  refusedPairings: Set<string>;
  send?: typeof tillApi.syncOrders;
};

export async function countQueue(refusedPairings: Set<string>): Promise<QueueCount> {
  const entries = await listQueuedOrders();
  const pending = entries.filter((entry) => entry.state === "pending");
  return {
    pending: pending.length,
    rejected: entries.filter((entry) => entry.state === "rejected"),
    unsendable: pending.filter((entry) => entry.device && refusedPairings.has(entry.device.secret)).length,
  };
}

/** Pending entries grouped by the pairing they were sold under, in queue order. */
function byPairing(entries: QueuedOrder[], current: PosDevice | null) {
  const groups = new Map<string, { device: PosDevice | null; entries: QueuedOrder[] }>();
  for (const entry of entries) {
    const device = entry.device ?? current;
    const key = device?.secret ?? "";
    const group = groups.get(key) ?? { device, entries: [] };
    group.entries.push(entry);
    groups.set(key, group);
  }
  return [...groups.values()];
}

/**
 * Sends the pending queue in batches of 50, each under the pairing its orders were sold under,
 * and settles every order by its own result. Stops at the first batch that fails.
 */
export async function runOrderSync(deps: SyncDependencies): Promise<SyncOutcome> {
  const send = deps.send ?? tillApi.syncOrders;
  const current = deps.currentDevice();
  const pending = (await listQueuedOrders()).filter((entry) => entry.state === "pending");
  let online: boolean | null = true;
  groups: for (const group of byPairing(pending, current)) {
    if (!group.device || deps.refusedPairings.has(group.device.secret)) continue;
    const isCurrent = group.device.secret === current?.secret;
    for (let start = 0; start < group.entries.length; start += SYNC_BATCH_SIZE) {
      const batch = group.entries.slice(start, start + SYNC_BATCH_SIZE);
      try {
        const answer = await send(
          batch.map((entry) => entry.order),
          group.device,
        );
        const settled = classifySyncResults(
          batch.map((entry) => entry.clientUuid),
          answer.results,
        );
        await forgetQueuedOrders(settled.forget);
        for (const refusal of settled.rejected) await markOrderRejected(refusal.clientUuid, refusal.reason);
      } catch (error) {
        if (error instanceof TillAuthError && error.code === "device" && !isCurrent) {
          deps.refusedPairings.add(group.device.secret);
          continue groups;
        }
        if (error instanceof TillOfflineError) online = false;
        else if (error instanceof TillAuthError) {
          deps.onAuthError(error);
          online = null;
        } else online = null;
        break groups;
      }
    }
  }
  return { ...(await countQueue(deps.refusedPairings)), online };
}
