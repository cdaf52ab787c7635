import { useCallback, useEffect, useRef, useState } from "react";
import type { TillAuthError } from "../protocol/tillErrors";
import { getPosDevice } from "../till/tillDevice";
import { storageErrorOf, type QueuedOrder } from "./posDatabase";
import { countQueue, runOrderSync, type SyncOutcome } from "./syncRunner";

export const SYNC_INTERVAL_MS = 15_000;

export type OrderSync = {
  online: boolean;
  pending: number;
  rejected: QueuedOrder[];
  unsendable: number;
  syncing: boolean;
  lastSyncedAt: Date | null;
  /**
   * Why the queue on this device could not be read at the last try (null once it was read): the
   * counts shown are then the last ones read, never an empty queue in their place.
   */
  storageError: string | null;
  syncNow: () => Promise<void>;
  /**
   * Waits for a sync that is already running, then runs one more, so that every order queued
   * before the call has been tried; answers what is still waiting (null when the queue could
   * not be read).
   */
  syncAll: () => Promise<SyncOutcome | null>;
};

type SyncState = Omit<OrderSync, "syncNow" | "syncAll">;

/** The queue's sync: on start, every 15 s, when the browser is back on line, and on demand. */
export function useOrderSync(onAuthError: (error: TillAuthError) => void): OrderSync {
  const [state, setState] = useState<SyncState>(() => ({
    online: typeof navigator === "undefined" ? true : navigator.onLine,
    pending: 0,
    rejected: [],
    unsendable: 0,
    syncing: false,
    lastSyncedAt: null,
    storageError: null,
  }));
  const running = useRef<Promise<SyncOutcome | null> | null>(null);
  const refusedPairings = useRef(new Set<string>());
  const authHandler = useRef(onAuthError);
  useEffect(() => {
    authHandler.current = onAuthError;
  }, [onAuthError]);

  const run = useCallback(async (): Promise<SyncOutcome | null> => {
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
        storageError: null,
      }));
      return outcome;
    } catch (error) {
      // The queue could not be read; the next trigger tries again.
      setState((previous) => ({ ...previous, storageError: storageErrorOf(error).message }));
      return null;
    } finally {
      setState((previous) => ({ ...previous, syncing: false }));
    }
  }, []);

  /** Starts a sync unless one runs; the flag is set before the first await, so syncs never overlap. */
  const start = useCallback((): Promise<SyncOutcome | null> | null => {
    if (running.current) return null;
    const current = run().finally(() => {
      if (running.current === current) running.current = null;
    });
    running.current = current;
    return current;
  }, [run]);

  const syncNow = useCallback(async () => {
    await start();
  }, [start]);

  const syncAll = useCallback(async () => {
    for (;;) {
      const earlier = running.current;
      if (!earlier) break;
      await earlier;
    }
    // Another trigger may start one between the wait and this call: then that one is awaited.
    for (;;) {
      const mine = start();
      if (mine) return mine;
      await running.current;
    }
  }, [start]);

  useEffect(() => {
    let stopped = false;
    const start = setTimeout(() => {
      void countQueue(refusedPairings.current)
        .then((count) => {
          if (!stopped) setState((previous) => ({ ...previous, ...count, storageError: null }));
        })
        .catch((error: unknown) => {
          if (!stopped)
            setState((previous) => ({ ...previous, storageError: storageErrorOf(error).message }));
        })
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

  return { ...state, syncNow, syncAll };
}
