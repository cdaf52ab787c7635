import { useCallback, useEffect, useRef, useState } from "react";
import type { TillAuthError } from "../protocol/tillErrors";
import { getPosDevice } from "../till/tillDevice";
import type { QueuedOrder } from "./posDatabase";
import { countQueue, runOrderSync } from "./syncRunner";

export const SYNC_INTERVAL_MS = 15_000;

export type OrderSync = {
  online: boolean;
  pending: number;
  rejected: QueuedOrder[];
  unsendable: number;
  syncing: boolean;
  lastSyncedAt: Date | null;
  syncNow: () => Promise<void>;
};

type SyncState = Omit<OrderSync, "syncNow">;

/** The queue's sync: on start, every 15 s, when the browser is back on line, and on demand. */
export function useOrderSync(onAuthError: (error: TillAuthError) => void): OrderSync {
  const [state, setState] = useState<SyncState>(() => ({
    online: typeof navigator === "undefined" ? true : navigator.onLine,
    pending: 0,
    rejected: [],
    unsendable: 0,
    syncing: false,
    lastSyncedAt: null,
  }));
  const running = useRef(false);
  const refusedPairings = useRef(new Set<string>());
  const authHandler = useRef(onAuthError);
  useEffect(() => {
    authHandler.current = onAuthError;
  }, [onAuthError]);

  const syncNow = useCallback(async () => {
    // Set before the first await: two quick presses send each order once.
    if (running.current) return;
    running.current = true;
    setState((previous) => ({ ...previous, syncing: true }));
    try {
      const outcome = await runOrderSync({
        currentDevice: getPosDevice,
        onAuthError: (error) => authHandler.current(error),
        refusedPairings: refusedPairings.current,
      });
      setState((previous) => ({
        ...previous,
        pending: outcome.pending,
        rejected: outcome.rejected,
        unsendable: outcome.unsendable,
        ...(outcome.online === null ? {} : { online: outcome.online }),
        ...(outcome.online === true ? { lastSyncedAt: new Date() } : {}),
      }));
    } catch {
      // The queue could not be read; the next trigger tries again.
    } finally {
      running.current = false;
      setState((previous) => ({ ...previous, syncing: false }));
    }
  }, []);

  useEffect(() => {
    let stopped = false;
    const start = setTimeout(() => {
      void countQueue(refusedPairings.current)
        .then((count) => {
          if (!stopped) setState((previous) => ({ ...previous, ...count }));
        })
        .catch(() => undefined)
        .then(syncNow);
    }, 0);
    const timer = setInterval(() => void syncNow(), SYNC_INTERVAL_MS);
    const wentOnline = () => void syncNow();
    const wentOffline = () => setState((previous) => ({ ...previous, online: false }));
    window.addEventListener("online", wentOnline);
    window.addEventListener("offline", wentOffline);
    return () => {
      stopped = true;
      clearTimeout(start);
      clearInterval(timer);
      window.removeEventListener("online", wentOnline);
      window.removeEventListener("offline", wentOffline);
    };
  }, [syncNow]);

  return { ...state, syncNow };
}
