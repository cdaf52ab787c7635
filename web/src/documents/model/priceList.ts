import { formatUnitPrice, readDecimal } from "./numberText";

/** The price list that applies to the document's lines. */
export type ActivePriceList = {
  prices: Record<string, string | number | null | undefined>;
  discount: number;
  /** True: `discount` is an amount; false: a percentage. */
  discountType: boolean;
};

/**
 * A product's unit price under a price list: the list's own price (negative on a credit type), else
 * the base less the list's discount. A discount never takes a base of 0 or more below 0; a negative
 * base keeps its sign and is discounted by its size (−50 at 10 % gives −45.00).
 */
export function priceFromPriceList(
  list: ActivePriceList | null,
  productId: string,
  basePrice: string | number | null | undefined,
  isCredit: boolean,
): string {
  const base = readDecimal(basePrice) ?? 0;
  if (!list) return formatUnitPrice(base);
  if (Object.hasOwn(list.prices, productId)) {
    const price = readDecimal(list.prices[productId]) ?? 0;
    return formatUnitPrice(isCredit ? -Math.abs(price) : price);
  }
  const size = Math.abs(base);
  const discount = list.discountType ? list.discount : (size * list.discount) / 100;
  const discounted = Math.max(0, size - discount);
  return formatUnitPrice(base < 0 ? -discounted : discounted);
}
