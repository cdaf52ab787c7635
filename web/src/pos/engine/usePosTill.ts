import { useCallback, useEffect, useMemo, useRef, useState } from "react";
import type { CartLine } from "../arithmetic/cartLine";
import {
  basePrices,
  catalogForCustomer,
  noCustomerPrices,
  pricesForCustomer,
  repriceForCustomer,
} from "../arithmetic/customerPrices";
import type { PosOrder } from "../protocol/posOrder";
import { tillApi } from "../protocol/tillApi";
import {
  approvalRequestOf,
  TillAuthError,
  TillOfflineError,
  type ApprovalRequest,
} from "../protocol/tillErrors";
import {
  catalogSchema,
  type CustomerPrices,
  type PosBootstrap,
  type ShiftReport,
  type TillCatalog,
  type TillCustomer,
  type TillProduct,
} from "../protocol/tillSchemas";
import { registerSettings } from "../protocol/registerSettings";
import { cacheGetQuietly, cachePutQuietly } from "../queue/posCache";
import {
  AlreadyPaidError,
  OPEN_SALES_KEY,
  listQueuedOrders,
  openSalesChannel,
  storeOpenSales,
} from "../queue/orderQueue";
import { prefetchProductImages } from "../queue/productImages";
import { useOrderSync, type OrderSync } from "../queue/useOrderSync";
import {
  forgetPosDevice,
  getPosDevice,
  restoreTillRecords,
  tillRecordsKept,
  getPosSequence,
  getPosSession,
  setPosSequence,
  setPosSession,
  type PosSession,
} from "../till/tillDevice";
import { lessQueuedReturns } from "../returns/returnModel";
import { checkoutSale, NOT_OPEN, type SaleToComplete } from "./checkout";
import {
  activeSale as activeOf,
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
import { fallbackMessages, neverReached, offlineMessages, unsentAtClose } from "./tillMessages";

export type TillPhase = "unpaired" | "module-off" | "loading" | "signed-out" | "closed" | "selling";

export const REFRESH_INTERVAL_MS = 900_000;

const BOOTSTRAP_KEY = "bootstrap";
const CATALOG_KEY = "till-catalog";
const OLD_CATALOG_KEY = "catalog";
const PARKED_KEY = "parked-sales";
const pricesKey = (id: string | number) => `customer-prices:${id}`;

export type ShiftOrder = PosOrder & { state?: "pending" | "rejected" };

/** The message of a failure: the offline sentence, or the error's own words, or the fallback. */
function messageOf(error: unknown, offline: string, fallback?: string): string {
  if (error instanceof TillOfflineError) return offline;
  if (error instanceof Error && error.message !== "") return error.message;
  return fallback ?? "Something went wrong.";
}

function origin(cashierName: string | null) {
  return { id: crypto.randomUUID(), now: new Date().toISOString(), cashierName };
}

/** The state behind the till page: start-up record, catalogue, cashier, open sales and every operation. */
export function usePosTill() {
  const [paired, setPaired] = useState(() => getPosDevice() !== null);
  const [moduleOff, setModuleOff] = useState(false);
  const [bootstrap, setBootstrap] = useState<PosBootstrap | null>(null);
  const [rawCatalog, setRawCatalog] = useState<TillCatalog>({ products: [], categories: [] });
  const [session, setSession] = useState<PosSession | null>(() => getPosSession());
  const [loadError, setLoadError] = useState<string | null>(null);
  const [openSales, setOpenSales] = useState<OpenSales>(() =>
    startOpenSales(origin(getPosSession()?.cashierName ?? null)),
  );
  const [customerPrices, setCustomerPrices] = useState<Record<string, CustomerPrices>>({});
  const fetchingPrices = useRef(new Set<string>());
  const openSalesRef = useRef(openSales);

  const handleAuthError = useCallback((error: TillAuthError) => {
    if (error.code === "device") {
      forgetPosDevice();
      setPaired(false);
      setSession(null);
    } else if (error.code === "module") setModuleOff(true);
    else {
      setPosSession(null);
      setSession(null);
    }
  }, []);

  const sync: OrderSync = useOrderSync(handleAuthError);

  // A pairing or session that local storage lost in a kill comes back from the database.
  useEffect(() => {
    let stopped = false;
    void restoreTillRecords().then((restored) => {
      if (stopped || !restored) return;
      setPaired(getPosDevice() !== null);
      setSession(getPosSession());
    });
    return () => {
      stopped = true;
    };
  }, []);

  /** Open sales another page of this register stored: taken over, this page's active sale kept. */
  const adoptOpenSales = useCallback((stored: OpenSales) => {
    const current = openSalesRef.current;
    const activeId = stored.sales.some((sale) => sale.id === current.activeId)
      ? current.activeId
      : stored.activeId;
    const next = stored.sales.length > 0 ? { ...stored, activeId } : startOpenSales(origin(null));
    openSalesRef.current = next;
    setOpenSales(next);
  }, []);

  const channel = useRef<BroadcastChannel | null>(null);
  useEffect(() => {
    const opened = openSalesChannel();
    channel.current = opened;
    if (!opened) return;
    opened.onmessage = () => {
      void cacheGetQuietly<OpenSales>(OPEN_SALES_KEY).then((stored) => {
        if (stored?.sales) adoptOpenSales(stored);
      });
    };
    return () => {
      channel.current = null;
      opened.close();
    };
  }, [adoptOpenSales]);
  const announceOpenSales = useCallback(() => channel.current?.postMessage("open-sales"), []);

  const saveOpenSales = useCallback(
    (next: OpenSales) => {
      openSalesRef.current = next;
      setOpenSales(next);
      // A sale another page has paid is never written back; this page drops it too.
      void storeOpenSales(next)
        .then((kept) => {
          if (kept.sales.length !== next.sales.length && openSalesRef.current === next)
            adoptOpenSales(kept as OpenSales);
          announceOpenSales();
        })
        .catch(() => undefined);
    },
    [adoptOpenSales, announceOpenSales],
  );

  // Open sales survive a reload; older parked sales join them once.
  useEffect(() => {
    let stopped = false;
    void (async () => {
      const stored = await cacheGetQuietly<OpenSales>(OPEN_SALES_KEY);
      const parked = (await cacheGetQuietly<Parameters<typeof mergeParkedSales>[1]>(PARKED_KEY)) ?? [];
      if (stopped) return;
      let next = stored?.sales?.length ? stored : openSalesRef.current;
      if (Array.isArray(parked) && parked.length > 0) {
        next = mergeParkedSales(next, parked);
        await cachePutQuietly(PARKED_KEY, []);
      }
      saveOpenSales(next);
    })();
    return () => {
      stopped = true;
    };
  }, [saveOpenSales]);

  const reload = useCallback(async () => {
    if (!getPosDevice()) return;
    let current: PosBootstrap | null = null;
    try {
      current = await tillApi.bootstrap();
      await cachePutQuietly(BOOTSTRAP_KEY, current, true);
      setPosSequence(Math.max(getPosSequence(), current.lastSequence));
      setModuleOff(false);
      setLoadError(null);
    } catch (error) {
      if (error instanceof TillAuthError) {
        handleAuthError(error);
        return;
      }
      current = await cacheGetQuietly<PosBootstrap>(BOOTSTRAP_KEY);
      if (!current) setLoadError(neverReached);
    }
    if (current) setBootstrap(current);
    try {
      const catalog = await tillApi.catalog();
      await cachePutQuietly(CATALOG_KEY, catalog, true);
      setRawCatalog(catalog);
      if (current && registerSettings(current).showProductImages)
        void prefetchProductImages(catalog.products);
    } catch {
      const cached = await cacheGetQuietly<unknown>(CATALOG_KEY);
      const parsed = catalogSchema.safeParse(cached ?? {});
      let catalog: TillCatalog = parsed.success ? parsed.data : { products: [], categories: [] };
      if (catalog.products.length === 0) {
        const older = catalogSchema.safeParse((await cacheGetQuietly<unknown>(OLD_CATALOG_KEY)) ?? {});
        if (older.success) catalog = { ...catalog, products: older.data.products };
      }
      setRawCatalog(catalog);
    }
  }, [handleAuthError]);

  useEffect(() => {
    if (!paired) return;
    const first = setTimeout(() => void reload(), 0);
    const timer = setInterval(() => void reload(), REFRESH_INTERVAL_MS);
    return () => {
      clearTimeout(first);
      clearInterval(timer);
    };
  }, [paired, reload]);

  // The shift is shown open (or closed) only once the register's record says so on the disk: a
  // till killed just after the sale screen showed opens on it again, offline too.
  const setShift = useCallback(async (shift: PosBootstrap["openShift"]) => {
    const stored = await cacheGetQuietly<PosBootstrap>(BOOTSTRAP_KEY);
    if (stored) await cachePutQuietly(BOOTSTRAP_KEY, { ...stored, openShift: shift }, true);
    setBootstrap((previous) => (previous ? { ...previous, openShift: shift } : previous));
  }, []);

  const active = activeOf(openSales);
  const customerId = active.customer?.id;
  const activePrices = customerId === undefined ? null : (customerPrices[String(customerId)] ?? null);

  // Customer prices: fetched once per customer, cached for offline use.
  useEffect(() => {
    if (customerId === undefined) return;
    const key = String(customerId);
    if (customerPrices[key] || fetchingPrices.current.has(key)) return;
    fetchingPrices.current.add(key);
    void (async () => {
      let prices: CustomerPrices;
      try {
        prices = await tillApi.customerPrices(customerId);
        await cachePutQuietly(pricesKey(customerId), prices);
      } catch (error) {
        if (error instanceof TillAuthError) handleAuthError(error);
        prices = (await cacheGetQuietly<CustomerPrices>(pricesKey(customerId))) ?? noCustomerPrices;
      }
      fetchingPrices.current.delete(key);
      setCustomerPrices((previous) => ({ ...previous, [key]: prices }));
      if (prices.priceListId === null) return;
      const still = activeOf(openSalesRef.current);
      if (String(still.customer?.id) !== key) return;
      const base = basePrices(rawCatalog.products);
      const lines = repriceForCustomer(still.lines, base, pricesForCustomer(base, prices));
      if (lines !== still.lines)
        saveOpenSales(updateActiveSale(openSalesRef.current, (sale) => ({ ...sale, lines })));
    })();
  }, [customerId, customerPrices, handleAuthError, rawCatalog.products, saveOpenSales]);

  const catalog = useMemo(
    () => catalogForCustomer(rawCatalog.products, activePrices),
    [rawCatalog.products, activePrices],
  );

  const productsByCode = useMemo(() => {
    const codes = new Map<string, TillProduct>();
    for (const product of catalog) {
      for (const code of [product.ean, product.articleCode, product.productNumber]) {
        const key = code?.trim().toLowerCase();
        if (key) codes.set(key, product);
      }
    }
    return codes;
  }, [catalog]);

  const phase: TillPhase = !paired
    ? "unpaired"
    : moduleOff
      ? "module-off"
      : !bootstrap
        ? "loading"
        : !session
          ? "signed-out"
          : !bootstrap.openShift
            ? "closed"
            : "selling";

  /** Runs a protocol call, handing refusals of device, module or session to the engine. */
  const attempt = useCallback(
    async <T>(
      call: () => Promise<T>,
      offline: string,
      fallback?: string,
    ): Promise<{ ok: T } | { error: string }> => {
      try {
        return { ok: await call() };
      } catch (error) {
        if (error instanceof TillAuthError) handleAuthError(error);
        return { error: messageOf(error, offline, fallback) };
      }
    },
    [handleAuthError],
  );

  const signIn = useCallback(
    async (cashierId: string | number, pin: string): Promise<string | null> => {
      const answer = await attempt(
        () => tillApi.signIn(cashierId, pin),
        offlineMessages.signIn,
        fallbackMessages.signIn,
      );
      if ("error" in answer) return answer.error;
      const next = {
        token: answer.ok.token,
        cashierId: answer.ok.cashier.id,
        cashierName: answer.ok.cashier.name,
        expiresOn: answer.ok.expiresOn,
      };
      setPosSession(next);
      // Shown only once it is on the disk: a kill right after cannot sign the cashier out.
      await tillRecordsKept();
      setSession(next);
      void reload();
      return null;
    },
    [attempt, reload],
  );

  const signOut = useCallback(async () => {
    await tillApi.signOut().catch(() => undefined);
    setPosSession(null);
    setSession(null);
  }, []);

  const openShift = useCallback(
    async (openingFloat: number): Promise<string | null> => {
      const answer = await attempt(
        () => tillApi.openShift(openingFloat),
        offlineMessages.openShift,
        fallbackMessages.openShift,
      );
      if ("error" in answer) return answer.error;
      await setShift(answer.ok);
      return null;
    },
    [attempt, setShift],
  );

  const completeSale = useCallback(
    async (sale: SaleToComplete): Promise<{ order: PosOrder } | { error: string }> => {
      try {
        const done = await checkoutSale(sale, {
          bootstrap,
          openSales: openSalesRef.current,
          cashierId: session?.cashierId ?? null,
          cashierName: session?.cashierName ?? null,
        });
        openSalesRef.current = done.openSales;
        setOpenSales(done.openSales);
        announceOpenSales();
        void sync.syncNow();
        return { order: done.order };
      } catch (error) {
        if (error instanceof AlreadyPaidError) {
          const stored = await cacheGetQuietly<OpenSales>(OPEN_SALES_KEY);
          if (stored?.sales) adoptOpenSales(stored);
        }
        return { error: error instanceof Error ? error.message : NOT_OPEN };
      }
    },
    [adoptOpenSales, announceOpenSales, bootstrap, session, sync],
  );

  const cashierName = session?.cashierName ?? null;
  const setCart = useCallback(
    (lines: CartLine[]) =>
      saveOpenSales(updateActiveSale(openSalesRef.current, (sale) => ({ ...sale, lines }))),
    [saveOpenSales],
  );
  const newSale = useCallback(
    () => saveOpenSales(addSale(openSalesRef.current, origin(cashierName))),
    [cashierName, saveOpenSales],
  );
  const newReturn = useCallback(
    () => saveOpenSales(addReturn(openSalesRef.current, origin(cashierName))),
    [cashierName, saveOpenSales],
  );
  const switchSale = useCallback(
    (id: string) => saveOpenSales(switchTo(openSalesRef.current, id)),
    [saveOpenSales],
  );
  const removeOpenSale = useCallback(
    (id: string) => saveOpenSales(removeSale(openSalesRef.current, id, origin(cashierName))),
    [cashierName, saveOpenSales],
  );

  const setCustomer = useCallback(
    (customer: TillCustomer | null) => {
      const current = activeOf(openSalesRef.current);
      const base = basePrices(rawCatalog.products);
      const pricesOf = (who: TillCustomer | null | undefined) =>
        who?.id === undefined ? base : pricesForCustomer(base, customerPrices[String(who.id)] ?? null);
      const lines = repriceForCustomer(current.lines, pricesOf(current.customer), pricesOf(customer));
      saveOpenSales(updateActiveSale(openSalesRef.current, (sale) => ({ ...sale, customer, lines })));
    },
    [customerPrices, rawCatalog.products, saveOpenSales],
  );

  const shiftId = bootstrap?.openShift?.id;

  const searchCustomers = useCallback(
    async (query: string) => {
      const answer = await attempt(() => tillApi.customers(query), offlineMessages.searchCustomers);
      return "error" in answer ? answer : { customers: answer.ok.customers };
    },
    [attempt],
  );
  const loadCustomer = useCallback(
    async (id: string | number) => {
      const answer = await attempt(() => tillApi.customer(id), offlineMessages.customer);
      return "error" in answer ? answer : { customer: answer.ok.customer };
    },
    [attempt],
  );
  const saveCustomer = useCallback(
    async (id: string | number, data: TillCustomer) => {
      const answer = await attempt(() => tillApi.updateCustomer(id, data), offlineMessages.customer);
      return "error" in answer ? answer : { customer: answer.ok.customer };
    },
    [attempt],
  );

  const lookupSale = useCallback(
    async (number: string) => {
      const answer = await attempt(() => tillApi.lookupSale(number), offlineMessages.lookupSale);
      if ("error" in answer) return answer;
      // Returns still waiting on this device are not yet counted by the service.
      const queued = (await listQueuedOrders().catch(() => [])).map((entry) => entry.order);
      return { order: answer.ok.order, returnable: lessQueuedReturns(answer.ok.returnable, queued) };
    },
    [attempt],
  );

  const shiftOrders = useCallback(async (): Promise<{ orders: ShiftOrder[]; complete: boolean }> => {
    if (shiftId === undefined) return { orders: [], complete: true };
    const local: ShiftOrder[] = (await listQueuedOrders().catch(() => []))
      .filter((entry) => String(entry.order.shiftId) === String(shiftId))
      .map((entry) => ({ ...entry.order, state: entry.state }));
    const newestFirst = (orders: ShiftOrder[]) => orders.sort((a, b) => (a.soldOn < b.soldOn ? 1 : -1));
    try {
      const remote = await tillApi.shiftOrders(shiftId);
      const known = new Set(local.map((order) => order.clientUuid));
      return {
        orders: newestFirst([...local, ...remote.orders.filter((order) => !known.has(order.clientUuid))]),
        complete: true,
      };
    } catch (error) {
      if (error instanceof TillAuthError) handleAuthError(error);
      return { orders: newestFirst(local), complete: false };
    }
  }, [handleAuthError, shiftId]);

  const approve = useCallback(
    async (cashierId: string | number, pin: string, action: string, subject: string) => {
      const answer = await attempt(
        () => tillApi.approve(cashierId, pin, action, subject),
        offlineMessages.approve,
      );
      return "error" in answer ? answer.error : { token: answer.ok.token, approver: answer.ok.approver.name };
    },
    [attempt],
  );

  const xReport = useCallback(async (): Promise<ShiftReport | string> => {
    if (shiftId === undefined) return NOT_OPEN;
    try {
      return await tillApi.shiftReport(shiftId);
    } catch (error) {
      return messageOf(error, offlineMessages.xReport);
    }
  }, [shiftId]);

  const withApproval = useCallback(
    async (
      call: () => Promise<{ report: ShiftReport }>,
      offline: string,
    ): Promise<ShiftReport | ApprovalRequest | string> => {
      try {
        return (await call()).report;
      } catch (error) {
        const request = approvalRequestOf(error);
        if (request) return request;
        if (error instanceof TillAuthError) handleAuthError(error);
        return messageOf(error, offline);
      }
    },
    [handleAuthError],
  );

  const cashMovement = useCallback(
    async (kind: "in" | "out" | "expense", amount: number, reason: string, approval?: string) => {
      if (shiftId === undefined) return NOT_OPEN;
      return withApproval(
        () => tillApi.cashMovement(shiftId, kind, amount, reason, approval),
        offlineMessages.cashMovement,
      );
    },
    [shiftId, withApproval],
  );

  const closeShift = useCallback(
    async (countedCash: number, approval?: string, closingNote?: string) => {
      if (shiftId === undefined) return NOT_OPEN;
      // Every receipt of the shift is sent first: a sync already running and then one more.
      const left = await sync.syncAll();
      if (!left || left.online === false) return offlineMessages.closeShift;
      const unsynced = left.pending;
      // Orders of an earlier pairing the service refuses can never be sent: they do not hold the close.
      const blocking = left.pending - left.unsendable;
      if (blocking > 0) return unsentAtClose(blocking);
      const note = closingNote?.trim() ? closingNote.trim() : undefined;
      const result = await withApproval(
        () => tillApi.closeShift(shiftId, countedCash, unsynced, approval, note),
        offlineMessages.closeShift,
      );
      if (typeof result === "object" && "cash" in result) await setShift(null);
      return result;
    },
    [setShift, shiftId, sync, withApproval],
  );

  return {
    phase,
    bootstrap,
    settings: registerSettings(bootstrap),
    catalog,
    customerPriceList: activePrices?.priceListName ?? null,
    categories: rawCatalog.categories,
    productsByCode,
    session,
    shift: bootstrap?.openShift ?? null,
    sync,
    loadError,
    sales: openSales.sales as OpenSale[],
    activeSale: active,
    signIn,
    signOut,
    openShift,
    completeSale,
    setCart,
    newSale,
    newReturn,
    switchSale,
    removeOpenSale,
    setCustomer,
    searchCustomers,
    loadCustomer,
    saveCustomer,
    lookupSale,
    shiftOrders,
    approve,
    xReport,
    cashMovement,
    closeShift,
    reload,
  };
}

export type PosTill = ReturnType<typeof usePosTill>;
