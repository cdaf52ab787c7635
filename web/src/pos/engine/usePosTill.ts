import { useCallback } from "react";
import type { PosOrder } from "../protocol/posOrder";
import { registerSettings } from "../protocol/registerSettings";
import { AlreadyPaidError } from "../queue/orderQueue";
import { useOrderSync, type OrderSync } from "../queue/useOrderSync";
import { checkoutSale, NOT_OPEN, type SaleToComplete } from "./checkout";
import type { OpenSale } from "./openSales";
import { useCustomerCatalogue } from "./useCustomerCatalogue";
import { useOpenSales } from "./useOpenSales";
import { useTillAccess } from "./useTillAccess";
import { useTillCatalogue } from "./useTillCatalogue";
import { useTillLookups } from "./useTillLookups";
import { useTillShift } from "./useTillShift";

export type TillPhase = "unpaired" | "module-off" | "loading" | "signed-out" | "closed" | "selling";

export { REFRESH_INTERVAL_MS } from "./useTillCatalogue";
export type { ShiftOrder } from "./useTillShift";

/** The state behind the till page: access, catalogue, open sales, sync and shift, and the checkout. */
export function usePosTill() {
  const access = useTillAccess();
  const { session, handleAuthError, signIn: signInCashier } = access;
  const sync: OrderSync = useOrderSync(handleAuthError);
  const register = useTillCatalogue({
    paired: access.paired,
    handleAuthError,
    onReached: access.moduleReached,
  });
  const { bootstrap, reload } = register;
  const cashierName = session?.cashierName ?? null;
  const sales = useOpenSales(cashierName);
  const priced = useCustomerCatalogue(register.rawCatalog.products, sales, handleAuthError);
  const shift = useTillShift({
    shiftId: bootstrap?.openShift?.id,
    attempt: access.attempt,
    handleAuthError,
    sync,
    storeShift: register.storeShift,
  });
  const lookups = useTillLookups(access.attempt);

  const phase: TillPhase = !access.paired
    ? "unpaired"
    : access.moduleOff
      ? "module-off"
      : !bootstrap
        ? "loading"
        : !session
          ? "signed-out"
          : !bootstrap.openShift
            ? "closed"
            : "selling";

  const signIn = useCallback(
    async (cashierId: string | number, pin: string): Promise<string | null> => {
      const refused = await signInCashier(cashierId, pin);
      if (refused === null) void reload();
      return refused;
    },
    [reload, signInCashier],
  );

  const { current, afterCheckout, adoptStored } = sales;
  const completeSale = useCallback(
    async (sale: SaleToComplete): Promise<{ order: PosOrder } | { error: string }> => {
      try {
        const done = await checkoutSale(sale, {
          bootstrap,
          openSales: current(),
          cashierId: session?.cashierId ?? null,
          cashierName: session?.cashierName ?? null,
        });
        afterCheckout(done.openSales);
        void sync.syncNow();
        return { order: done.order };
      } catch (error) {
        if (error instanceof AlreadyPaidError) await adoptStored();
        return { error: error instanceof Error ? error.message : NOT_OPEN };
      }
    },
    [adoptStored, afterCheckout, bootstrap, current, session, sync],
  );

  return {
    phase,
    bootstrap,
    settings: registerSettings(bootstrap),
    catalog: priced.catalog,
    customerPriceList: priced.customerPriceList,
    categories: register.rawCatalog.categories,
    productsByCode: priced.productsByCode,
    session,
    shift: bootstrap?.openShift ?? null,
    sync,
    loadError: register.loadError,
    sales: sales.openSales.sales as OpenSale[],
    activeSale: sales.active,
    signIn,
    signOut: access.signOut,
    completeSale,
    setCart: sales.setCart,
    newSale: sales.newSale,
    newReturn: sales.newReturn,
    switchSale: sales.switchSale,
    removeOpenSale: sales.removeOpenSale,
    setCustomer: priced.setCustomer,
    ...lookups,
    ...shift,
    reload,
  };
}

export type PosTill = ReturnType<typeof usePosTill>;
