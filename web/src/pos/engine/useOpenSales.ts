import { useCallback, useEffect, useRef, useState } from "react";
import type { CartLine } from "../arithmetic/cartLine";
import { cacheGet, cacheGetQuietly, cachePutQuietly } from "../queue/posCache";
import { getPosSession } from "../till/tillDevice";
import { OPEN_SALES_KEY, openSalesChannel, storeOpenSales } from "../queue/orderQueue";
import {
  activeSale as activeOf,
  joinStoredSales,
  mergeParkedSales,
  newReturn as addReturn,
  newSale as addSale,
  removeOpenSale as removeSale,
  startOpenSales,
  switchSale as switchTo,
  updateActiveSale,
  type OpenSale,
  type OpenSales,
} from "./openSales";

const PARKED_KEY = "parked-sales";
/** How soon a page that could not read the stored open sales tries again. */
export const OPEN_SALES_RETRY_MS = 3000;

/*
 * Open sales the till's database refused (a full disk refuses every write to it) are kept in
 * this page's session storage, a store of the browser's own apart from that database, so that a
 * reload still finds the cart; the next write the database takes clears them.
 */
const UNSTORED_KEY = "kestrane.pos.unstoredOpenSales";

function keepUnstored(openSales: OpenSales | null): void {
  try {
    if (openSales) window.sessionStorage.setItem(UNSTORED_KEY, JSON.stringify(openSales));
    else window.sessionStorage.removeItem(UNSTORED_KEY);
  } catch {
    // No session storage: the cart lives as long as the page.
  }
}

function readUnstored(): OpenSales | null {
  try {
    const parsed = JSON.parse(window.sessionStorage.getItem(UNSTORED_KEY) ?? "null") as OpenSales | null;
    return Array.isArray(parsed?.sales) ? parsed : null;
  } catch {
    return null;
  }
}

export function saleOrigin(cashierName: string | null) {
  return { id: crypto.randomUUID(), now: new Date().toISOString(), cashierName };
}

/**
 * The register's open sales, one owner for all the pages of the device: every change is stored
 * (without a sale any page has paid) and announced, and what another page stored is taken over.
 */
export function useOpenSales(cashierName: string | null) {
  const [openSales, setOpenSales] = useState<OpenSales>(() =>
    startOpenSales(saleOrigin(getPosSession()?.cashierName ?? null)),
  );
  const openSalesRef = useRef(openSales);
  // Nothing is stored over the open sales on the device before they were read: a page whose
  // storage failed at start keeps its changes to itself until a read succeeds.
  const loaded = useRef(false);

  /** Open sales another page of this register stored: taken over, this page's active sale kept. */
  const adopt = useCallback((stored: OpenSales) => {
    const current = openSalesRef.current;
    const activeId = stored.sales.some((sale) => sale.id === current.activeId)
      ? current.activeId
      : stored.activeId;
    const next = stored.sales.length > 0 ? { ...stored, activeId } : startOpenSales(saleOrigin(null));
    openSalesRef.current = next;
    setOpenSales(next);
  }, []);

  /** Takes over what the disk holds now (after another page paid one of them). */
  const adoptStored = useCallback(async () => {
    const stored = await cacheGetQuietly<OpenSales>(OPEN_SALES_KEY);
    if (stored?.sales) adopt(stored);
  }, [adopt]);

  const channel = useRef<BroadcastChannel | null>(null);
  useEffect(() => {
    const opened = openSalesChannel();
    channel.current = opened;
    if (!opened) return;
    opened.onmessage = () => void adoptStored();
    return () => {
      channel.current = null;
      opened.close();
    };
  }, [adoptStored]);
  const announce = useCallback(() => channel.current?.postMessage("open-sales"), []);

  const save = useCallback(
    (next: OpenSales) => {
      openSalesRef.current = next;
      setOpenSales(next);
      if (!loaded.current) return;
      // A sale another page has paid is never written back; this page drops it too.
      void storeOpenSales(next)
        .then((kept) => {
          keepUnstored(null);
          if (kept.sales.length !== next.sales.length && openSalesRef.current === next)
            adopt(kept as OpenSales);
          announce();
        })
        .catch(() => {
          if (openSalesRef.current === next) keepUnstored(next);
        });
    },
    [adopt, announce],
  );

  /** The open sales a completed sale left, already stored by its commit: shown and announced. */
  const afterCheckout = useCallback(
    (next: OpenSales) => {
      keepUnstored(null);
      openSalesRef.current = next;
      setOpenSales(next);
      announce();
    },
    [announce],
  );

  // Open sales survive a reload; older parked sales join them once. A failed read is tried again,
  // never taken for "no open sales".
  useEffect(() => {
    let stopped = false;
    let retry: ReturnType<typeof setTimeout> | undefined;
    const load = async () => {
      let stored: OpenSales | null;
      let parked: Parameters<typeof mergeParkedSales>[1] | null;
      try {
        stored = await cacheGet<OpenSales>(OPEN_SALES_KEY);
        parked = await cacheGet<Parameters<typeof mergeParkedSales>[1]>(PARKED_KEY);
      } catch {
        if (!stopped) retry = setTimeout(() => void load(), OPEN_SALES_RETRY_MS);
        return;
      }
      if (stopped) return;
      loaded.current = true;
      // What the database refused before a reload is newer than what it holds.
      const unstored = readUnstored();
      const kept =
        unstored && stored?.sales?.length ? joinStoredSales(unstored, stored) : (unstored ?? stored);
      const current = openSalesRef.current;
      let next = kept?.sales?.length ? joinStoredSales(kept, current) : current;
      if (Array.isArray(parked) && parked.length > 0) {
        next = mergeParkedSales(next, parked);
        await cachePutQuietly(PARKED_KEY, []);
      }
      save(next);
    };
    void load();
    return () => {
      stopped = true;
      clearTimeout(retry);
    };
  }, [save]);

  /** Changes the active sale. */
  const updateActive = useCallback(
    (change: (sale: OpenSale) => OpenSale) => save(updateActiveSale(openSalesRef.current, change)),
    [save],
  );
  const setCart = useCallback(
    (lines: CartLine[]) => updateActive((sale) => ({ ...sale, lines })),
    [updateActive],
  );
  const newSale = useCallback(
    () => save(addSale(openSalesRef.current, saleOrigin(cashierName))),
    [cashierName, save],
  );
  const newReturn = useCallback(
    () => save(addReturn(openSalesRef.current, saleOrigin(cashierName))),
    [cashierName, save],
  );
  const switchSale = useCallback((id: string) => save(switchTo(openSalesRef.current, id)), [save]);
  const removeOpenSale = useCallback(
    (id: string) => save(removeSale(openSalesRef.current, id, saleOrigin(cashierName))),
    [cashierName, save],
  );

  /** The open sales as they are now, between renders too. */
  const current = useCallback(() => openSalesRef.current, []);

  return {
    openSales,
    current,
    active: activeOf(openSales),
    updateActive,
    afterCheckout,
    adoptStored,
    setCart,
    newSale,
    newReturn,
    switchSale,
    removeOpenSale,
  };
}

export type OpenSalesStore = ReturnType<typeof useOpenSales>;
