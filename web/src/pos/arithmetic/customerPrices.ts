import type { CustomerPrices, TillProduct } from "../protocol/tillSchemas";
import type { CartLine } from "./cartLine";

/** Product id (as text) to unit price. */
export type PriceMap = Record<string, number>;

export const noCustomerPrices: CustomerPrices = { priceListId: null, priceListName: null, prices: {} };

export function basePrices(catalog: TillProduct[]): PriceMap {
  return Object.fromEntries(catalog.map((product) => [String(product.id), product.salePrice ?? 0]));
}

const hasList = (prices: CustomerPrices | null | undefined): prices is CustomerPrices =>
  prices?.priceListId !== null && prices?.priceListId !== undefined;

export function pricesForCustomer(base: PriceMap, prices: CustomerPrices | null | undefined): PriceMap {
  return hasList(prices) ? { ...base, ...prices.prices } : base;
}

export function catalogForCustomer(
  catalog: TillProduct[],
  prices: CustomerPrices | null | undefined,
): TillProduct[] {
  if (!hasList(prices)) return catalog;
  return catalog.map((product) => {
    const price = prices.prices[String(product.id)];
    return price === undefined ? product : { ...product, salePrice: price };
  });
}

/**
 * Moves lines still at the old price to the new one. Lines a manager priced, label lines, return
 * lines and lines priced otherwise keep their price; the same list comes back when nothing moved.
 */
export function repriceForCustomer(lines: CartLine[], oldPrices: PriceMap, newPrices: PriceMap): CartLine[] {
  let changed = false;
  const repriced = lines.map((line) => {
    if (
      line.productId === null ||
      line.originalUnitPrice !== undefined ||
      line.fromLabel ||
      line.returnOfLineId !== undefined
    )
      return line;
    const key = String(line.productId);
    const before = oldPrices[key];
    const after = newPrices[key];
    if (before === undefined || after === undefined || before === after) return line;
    if (Math.abs(line.unitPrice - before) > 0.00001) return line;
    changed = true;
    return { ...line, unitPrice: after };
  });
  return changed ? repriced : lines;
}
