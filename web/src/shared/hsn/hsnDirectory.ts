import { apiFetch } from "../../foundation/api/apiFetch";
import { hsnDirectorySchema } from "./api/hsnCodes";
import { hsnEntriesFrom, type HsnEntry } from "./hsnSearch";

// The directory is loaded once and kept for the life of the page.
let entries: HsnEntry[] | null = null;
let loading = false;
let unavailable = false;
const listeners = new Set<() => void>();

function notify(): void {
  for (const listener of listeners) listener();
}

async function load(): Promise<void> {
  try {
    const response = await apiFetch("/api/v1/gst/hsn-directory");
    if (!response.ok) return;
    const parsed = hsnDirectorySchema.safeParse(await response.json());
    if (!parsed.success) return;
    if (!parsed.data.imported) {
      unavailable = true;
      return;
    }
    entries = hsnEntriesFrom(parsed.data.goods, parsed.data.services);
    unavailable = false;
  } catch {
    // A failed load leaves the directory unloaded; the next call tries again.
  } finally {
    loading = false;
    notify();
  }
}

/**
 * The directory's entries, or null while they are not loaded. The first call starts one shared
 * load; calls during it start nothing. A failed or empty load is tried again by the next call.
 */
export function loadHsnDirectory(): HsnEntry[] | null {
  if (entries === null && !loading) {
    loading = true;
    void load();
  }
  return entries;
}

/** The loaded entries without starting a load. */
export function hsnDirectoryEntries(): HsnEntry[] | null {
  return entries;
}

/** Whether the service said it has no directory (so searches cannot find codes there either). */
export function isHsnDirectoryUnavailable(): boolean {
  return unavailable && entries === null;
}

/** Marks the directory as unavailable after a server search said so. */
export function markHsnDirectoryUnavailable(): void {
  unavailable = true;
  notify();
}

/** Calls the listener whenever the directory's state changes; returns the unsubscribe. */
export function subscribeHsnDirectory(listener: () => void): () => void {
  listeners.add(listener);
  return () => {
    listeners.delete(listener);
  };
}
