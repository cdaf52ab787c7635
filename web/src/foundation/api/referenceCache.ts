import { referenceCacheWindows, referenceEntryKey } from "./referencePaths";
import {
  deleteEntriesOfOwner,
  deleteEntry,
  readEntry,
  writeEntry,
  type ReferenceCacheEntry,
} from "./referenceStore";

type ReadOptions = {
  ownerId: string | null;
  fetcher: () => Promise<Response>;
  now?: () => number;
};

/**
 * Clears of each company so far. A background renewal that started before the company's last
 * clear would otherwise store data older than the write that caused the clear, and that stale
 * copy would count as fresh.
 */
const clearGenerations = new Map<string, number>();

function generationOf(ownerId: string): number {
  return clearGenerations.get(ownerId) ?? 0;
}

function cachedAnswer(entry: ReferenceCacheEntry): Response {
  return new Response(JSON.stringify(entry.body), {
    status: 200,
    headers: { "Content-Type": "application/json", "X-Local-Cache": "hit" },
  });
}

/** Stores a 2xx answer's body unless the company's cache was cleared since the request began. */
async function storeAnswer(
  response: Response,
  key: string,
  ownerId: string,
  fetchedAt: number,
  generation: number,
): Promise<void> {
  if (!response.ok) return;
  const body: unknown = await response.clone().json();
  if (generationOf(ownerId) !== generation) return;
  await writeEntry({ key, ownerId, body, fetchedAt });
  // A clear that began while the entry was being written may have missed it.
  if (generationOf(ownerId) !== generation) await deleteEntry(key);
}

/**
 * A read of a cacheable reference path for a company: fresh entries answer at once, stale ones
 * answer at once and are renewed in the background, expired or missing ones wait for the network.
 */
export async function referenceCache(path: string, options: ReadOptions): Promise<Response> {
  const { ownerId, fetcher } = options;
  const windows = referenceCacheWindows(path);
  if (!ownerId || windows === null) return fetcher();

  const t = (options.now ?? Date.now)();
  const key = referenceEntryKey(ownerId, path);
  const generation = generationOf(ownerId);
  let entry: ReferenceCacheEntry | undefined;
  try {
    entry = await readEntry(key);
  } catch {
    return fetcher();
  }
  const age = entry ? t - entry.fetchedAt : Infinity;

  if (entry && age < windows.fresh) return cachedAnswer(entry);
  if (entry && age < windows.maxAge) {
    void fetcher()
      .then((response) => storeAnswer(response, key, ownerId, t, generation))
      .catch(() => undefined);
    return cachedAnswer(entry);
  }
  const response = await fetcher();
  await storeAnswer(response, key, ownerId, t, generation).catch(() => undefined);
  return response;
}

/**
 * Marks the company's cache as cleared before entries are removed, so renewals already on their
 * way do not store what they fetched before the change.
 */
export function countReferenceClear(companyId: string): void {
  clearGenerations.set(companyId, generationOf(companyId) + 1);
}

/** Deletes every entry of the company; failures are ignored. */
export async function clearCompanyReferenceCache(companyId: string): Promise<void> {
  countReferenceClear(companyId);
  try {
    await deleteEntriesOfOwner(companyId);
  } catch {
    // The cache is a convenience; a failed delete leaves entries to age out.
  }
}
