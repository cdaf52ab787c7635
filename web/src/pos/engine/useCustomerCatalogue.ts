import { useCallback, useEffect, useMemo, useRef, useState } from "react";
import {
  basePrices,
  catalogForCustomer,
  noCustomerPrices,
  pricesForCustomer,
  repriceForCustomer,
} from "../arithmetic/customerPrices";
import { tillApi } from "../protocol/tillApi";
import { TillAuthError } from "../protocol/tillErrors";
import type { CustomerPrices, TillCustomer, TillProduct } from "../protocol/tillSchemas";
import { cacheGetQuietly, cachePutQuietly } from "../queue/posCache";
import { activeSale } from "./openSales";
import type { OpenSalesStore } from "./useOpenSales";

const pricesKey = (id: string | number) => `customer-prices:${id}`;

/** Every product by its EAN, article code and product number, as typed or scanned (any case). */
export function productsByCodeOf(catalog: TillProduct[]): Map<string, TillProduct> {
  const codes = new Map<string, TillProduct>();
  for (const product of catalog) {
    for (const code of [product.ean, product.articleCode, product.productNumber]) {
      const key = code?.trim().toLowerCase();
      if (key) codes.set(key, product);
    }
  }
  return codes;
}

/**
 * The catalogue as the active sale's customer buys it: the customer's prices fetched once per
 * customer (and kept for offline use), the sale's lines repriced when the customer changes or
 * their prices arrive.
 */
export function useCustomerCatalogue(
  products: TillProduct[],
  sales: OpenSalesStore,
  handleAuthError: (error: TillAuthError) => void,
) {
  const [customerPrices, setCustomerPrices] = useState<Record<string, CustomerPrices>>({});
  const fetching = useRef(new Set<string>());
  const { current, updateActive } = sales;
  const customerId = sales.active.customer?.id;
  const activePrices = customerId === undefined ? null : (customerPrices[String(customerId)] ?? null);

  useEffect(() => {
    if (customerId === undefined) return;
    const key = String(customerId);
    if (customerPrices[key] || fetching.current.has(key)) return;
    fetching.current.add(key);
    void (async () => {
      let prices: CustomerPrices;
      try {
        prices = await tillApi.customerPrices(customerId);
        await cachePutQuietly(pricesKey(customerId), prices);
      } catch (error) {
        if (error instanceof TillAuthError) handleAuthError(error);
        prices = (await cacheGetQuietly<CustomerPrices>(pricesKey(customerId))) ?? noCustomerPrices;
      }
      fetching.current.delete(key);
      setCustomerPrices((previous) => ({ ...previous, [key]: prices }));
      if (prices.priceListId === null) return;
      const still = activeSale(current());
      if (String(still.customer?.id) !== key) return;
      const base = basePrices(products);
      const lines = repriceForCustomer(still.lines, base, pricesForCustomer(base, prices));
      if (lines !== still.lines) updateActive((sale) => ({ ...sale, lines }));
    })();
  }, [current, customerId, customerPrices, handleAuthError, products, updateActive]);

  const catalog = useMemo(() => catalogForCustomer(products, activePrices), [products, activePrices]);
  const productsByCode = useMemo(() => productsByCodeOf(catalog), [catalog]);

  /** Gives the active sale a customer (or none), its lines repriced from the old prices to the new. */
  const setCustomer = useCallback(
    (customer: TillCustomer | null) => {
      const sale = activeSale(current());
      const base = basePrices(products);
      const pricesOf = (who: TillCustomer | null | undefined) =>
        who?.id === undefined ? base : pricesForCustomer(base, customerPrices[String(who.id)] ?? null);
      const lines = repriceForCustomer(sale.lines, pricesOf(sale.customer), pricesOf(customer));
      updateActive((active) => ({ ...active, customer, lines }));
    },
    [current, customerPrices, products, updateActive],
  );

  return {
    catalog,
    productsByCode,
    customerPriceList: activePrices?.priceListName ?? null,
    setCustomer,
  };
}
