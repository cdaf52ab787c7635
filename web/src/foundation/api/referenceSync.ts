import { readStored, writeStored } from "../storage/browserStorage";
import { FORM_CONFIG_PATH, referenceEntryKey, referenceKindPaths } from "./referencePaths";
import { countReferenceClear } from "./referenceCache";
import { deleteEntry, keysOfOwner } from "./referenceStore";
import { storageKeys } from "../storage/storageKeys";
import type { SyncAnswer } from "./syncAnswer";

export const SYNC_CURSOR_PREFIX = storageKeys.syncCursorPrefix;

type Fetch = (path: string, init?: RequestInit) => Promise<Response>;

async function removeQuietly(remove: () => Promise<void>): Promise<void> {
  try {
    await remove();
  } catch {
    // A storage failure leaves the entry to age out.
  }
}

async function removeFormConfigEntries(companyId: string): Promise<void> {
  const prefix = referenceEntryKey(companyId, FORM_CONFIG_PATH);
  const keys = await keysOfOwner(companyId);
  await Promise.all(keys.filter((key) => key.startsWith(prefix)).map((key) => deleteEntry(key)));
}

/**
 * Asks the service which kinds of reference data changed since the company's cursor and removes
 * their entries. Never throws; a failed run leaves the cursor so the next run asks again.
 */
export async function syncReference(companyId: string | null, fetch: Fetch): Promise<string[]> {
  if (!companyId) return [];
  const cursor = readStored("local", SYNC_CURSOR_PREFIX + companyId);
  const path = cursor
    ? `/api/v1/sync/reference?since=${encodeURIComponent(cursor)}`
    : "/api/v1/sync/reference";
  let answer: SyncAnswer;
  try {
    const response = await fetch(path);
    if (!response.ok) return [];
    const body: unknown = await response.json();
    // The schema loads on first use, so that the sign-in page does not carry the schema library.
    const { syncAnswer } = await import("./syncAnswer");
    answer = syncAnswer.parse(body);
  } catch {
    return [];
  }
  if (answer.changed.length > 0) countReferenceClear(companyId);
  for (const kind of answer.changed) {
    for (const kindPath of referenceKindPaths[kind] ?? []) {
      await removeQuietly(() => deleteEntry(referenceEntryKey(companyId, kindPath)));
    }
  }
  if (answer.changed.length > 0) await removeQuietly(() => removeFormConfigEntries(companyId));
  if (answer.cursor) writeStored("local", SYNC_CURSOR_PREFIX + companyId, answer.cursor);
  return answer.changed;
}
