import type { QueryClient } from "@tanstack/react-query";
import { useQueryClient } from "@tanstack/react-query";
import { useRouter } from "@tanstack/react-router";
import { useCallback, useSyncExternalStore } from "react";

type Listener = () => void;

let refreshing = false;
const listeners = new Set<Listener>();

function setRefreshing(next: boolean): void {
  refreshing = next;
  for (const listener of [...listeners]) listener();
}

function subscribe(listener: Listener): () => void {
  listeners.add(listener);
  return () => {
    listeners.delete(listener);
  };
}

export function isRefreshing(): boolean {
  return refreshing;
}

type Invalidatable = { invalidate: () => Promise<unknown> };

/**
 * Refetches every active server-state query and re-runs the router's guard and loaders.
 * One refresh at a time for the whole page: a call while one runs does nothing.
 */
export async function refreshData(queryClient: QueryClient, router: Invalidatable): Promise<void> {
  if (refreshing) return;
  setRefreshing(true);
  try {
    await Promise.allSettled([queryClient.invalidateQueries({ refetchType: "active" }), router.invalidate()]);
  } finally {
    setRefreshing(false);
  }
}

/** The page's data refresh and whether one is running. */
export function useDataRefresh(): { refresh: () => Promise<void>; refreshing: boolean } {
  const queryClient = useQueryClient();
  const router = useRouter();
  const current = useSyncExternalStore(subscribe, isRefreshing, isRefreshing);
  const refresh = useCallback(() => refreshData(queryClient, router), [queryClient, router]);
  return { refresh, refreshing: current };
}

export type RefreshKeyAction = "page" | "data";
type RefreshKey = Pick<KeyboardEvent, "key" | "ctrlKey" | "metaKey" | "shiftKey">;

/**
 * What a key press asks for inside the desktop app: F5 and Ctrl/Cmd+R refresh the data,
 * Ctrl+F5 and Ctrl/Cmd+Shift+R reload the page; null for every other key.
 */
export function refreshKeyAction(event: RefreshKey): RefreshKeyAction | null {
  if (event.key === "F5") return event.ctrlKey ? "page" : "data";
  if ((event.ctrlKey || event.metaKey) && event.key.toLowerCase() === "r") {
    return event.shiftKey ? "page" : "data";
  }
  return null;
}
