import { useEffect, useSyncExternalStore } from "react";
import {
  hsnDirectoryEntries,
  isHsnDirectoryUnavailable,
  loadHsnDirectory,
  subscribeHsnDirectory,
} from "./hsnDirectory";
import type { HsnEntry } from "./hsnSearch";

/** The directory's entries once loaded (starting the load on mount) and whether it is unavailable. */
export function useHsnDirectory(): { entries: HsnEntry[] | null; unavailable: boolean } {
  useEffect(() => {
    loadHsnDirectory();
  }, []);
  const entries = useSyncExternalStore(subscribeHsnDirectory, hsnDirectoryEntries);
  const unavailable = useSyncExternalStore(subscribeHsnDirectory, isHsnDirectoryUnavailable);
  return { entries, unavailable };
}
