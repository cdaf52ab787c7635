export type RangeMode = "own" | "webshop";

/** Which sentence describes how a store's range is chosen. */
export function rangeModeLine(mode: RangeMode, webShopOnly: boolean): "own" | "following" | "everything" {
  if (mode === "own") return "own";
  return webShopOnly ? "following" : "everything";
}

/** Pages of a list: the larger of 1 and the total over the page size, rounded up. */
export function pageCount(total: number, pageSize: number): number {
  return Math.max(1, Math.ceil(total / Math.max(1, pageSize)));
}

/** How many products the summary does not list. */
export function moreCount(inStoreTotal: number, shown: number): number {
  return Math.max(0, inStoreTotal - shown);
}

/** What the header tick does: remove the page's products when all are in the store, else add them. */
export function pageTickAction(products: ReadonlyArray<{ inStore: boolean }>): "add" | "remove" {
  return products.length > 0 && products.every((product) => product.inStore) ? "remove" : "add";
}
