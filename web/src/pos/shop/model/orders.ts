export type OrderSortKey = "o.orderNumber" | "o.accountName" | "o.total" | "o.createdOn";
export type SortDirection = "ASC" | "DESC";
export type OrderSort = { sort: OrderSortKey | null; order: SortDirection };

export const unsorted: OrderSort = { sort: null, order: "DESC" };

/** A click on a header: a new key sorts descending first, the same key again flips the direction. */
export function nextOrderSort(current: OrderSort, key: OrderSortKey): OrderSort {
  if (current.sort === key) return { sort: key, order: current.order === "DESC" ? "ASC" : "DESC" };
  return { sort: key, order: "DESC" };
}

/** The mark after a header's text: " ▲" ascending, " ▼" descending, nothing when not sorted by it. */
export function sortMark(current: OrderSort, key: OrderSortKey): string {
  if (current.sort !== key) return "";
  return current.order === "ASC" ? " ▲" : " ▼";
}

/** How an order is named: its number, else the first eight characters of its id. */
export function orderLabel(order: { orderNumber?: string | null; id: string | number }): string {
  const number = order.orderNumber?.trim() ?? "";
  return number !== "" ? number : String(order.id).slice(0, 8);
}
