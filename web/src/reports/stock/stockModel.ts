import type { ListParams, SortDirection } from "../../foundation/table/columnTypes";
import { formatNumber } from "../../foundation/format/numberFormat";
import type { stockTabs } from "../scheme/catalogue";

export type StockTab = (typeof stockTabs)[number];

/** A tab's list as the page keeps it: not in the address, lost when the page is left. */
export type StockListState = {
  page: number;
  pageSize: number;
  sort: string;
  direction: SortDirection;
  search: string;
};

export const initialStockLists: Record<StockTab, StockListState> = {
  balance: { page: 1, pageSize: 25, sort: "productName", direction: "asc", search: "" },
  reorder: { page: 1, pageSize: 25, sort: "product.stockQuantity", direction: "asc", search: "" },
  movements: { page: 1, pageSize: 25, sort: "psm.createdOn", direction: "desc", search: "" },
};

/** The list's query: paging and sort, the search when there is one, then the filters that are set. */
export function stockListQuery(
  state: StockListState,
  filters: Record<string, string | number | null | undefined> = {},
): string {
  const params = new URLSearchParams({
    page: String(state.page),
    pageSize: String(state.pageSize),
    sort: state.sort,
    direction: state.direction,
  });
  if (state.search !== "") params.set("search", state.search);
  for (const [key, value] of Object.entries(filters)) {
    if (value !== null && value !== undefined && value !== "") params.set(key, String(value));
  }
  return params.toString();
}

/** The table's new parameters over a list state; a new search text starts again at page 1. */
export function nextStockList(state: StockListState, params: ListParams): StockListState {
  const searchChanged = params.search !== state.search;
  return {
    page: searchChanged ? 1 : params.page,
    pageSize: params.pageSize,
    sort: params.sort || state.sort,
    direction: params.direction,
    search: params.search,
  };
}

const decimalsOf = (value: number) => {
  const text = String(value);
  const point = text.indexOf(".");
  return point === -1 || text.includes("e") ? 0 : Math.min(4, text.length - point - 1);
};

/** A quantity in the user's number format with the decimals it has (at most four); "—" for none. */
export function quantityText(value: unknown): string {
  const number =
    typeof value === "number"
      ? value
      : typeof value === "string" && value.trim() !== ""
        ? Number(value)
        : NaN;
  return Number.isFinite(number) ? formatNumber(number, decimalsOf(number)) : "—";
}

/** An amount in the user's number format; "—" for none. */
export function amountText(value: unknown): string {
  const text = value === null || value === undefined ? "" : formatNumber(value, 2);
  return text === "" ? "—" : text;
}

/** A movement's quantity: green with a "+" when it adds, red when it takes away, green and unsigned at 0. */
export function movementQuantity(value: number): { text: string; tone: "success" | "danger" } {
  const text = quantityText(value);
  if (value > 0) return { text: `+${text}`, tone: "success" };
  return { text, tone: value < 0 ? "danger" : "success" };
}
