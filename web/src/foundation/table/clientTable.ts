import type { SortDirection } from "./columnTypes";

export type CellValue = string | number | boolean | null | undefined;

export type ClientTableState = {
  search: string;
  sort: string;
  direction: SortDirection;
  page: number;
  pageSize: number;
};

/** Rows whose value of at least one search key holds the trimmed, lower-cased text. */
export function searchRows<Row>(
  rows: readonly Row[],
  text: string,
  keys: readonly string[],
  value: (row: Row, key: string) => CellValue,
): Row[] {
  const needle = text.trim().toLowerCase();
  if (needle === "" || keys.length === 0) return [...rows];
  return rows.filter((row) =>
    keys.some((key) =>
      String(value(row, key) ?? "")
        .toLowerCase()
        .includes(needle),
    ),
  );
}

const collator = new Intl.Collator(undefined, { numeric: true, sensitivity: "base" });
const isEmpty = (cell: CellValue) => cell === null || cell === undefined || cell === "";

/** Rows in the order of one key: numbers by value, text by a numeric, case- and accent-blind order; empty cells last either way. */
export function sortRows<Row>(
  rows: readonly Row[],
  key: string,
  direction: SortDirection,
  value: (row: Row, key: string) => CellValue,
): Row[] {
  if (key === "") return [...rows];
  const sign = direction === "desc" ? -1 : 1;
  return [...rows].sort((left, right) => {
    const a = value(left, key);
    const b = value(right, key);
    if (isEmpty(a) || isEmpty(b)) return isEmpty(a) === isEmpty(b) ? 0 : isEmpty(a) ? 1 : -1;
    const order =
      typeof a === "number" && typeof b === "number" ? a - b : collator.compare(String(a), String(b));
    return sign * order;
  });
}

/** The page asked for, lowered to the last page when beyond it, and the page's rows. */
export function pageOf<Row>(rows: readonly Row[], page: number, pageSize: number) {
  const count = Math.max(1, Math.ceil(rows.length / pageSize));
  const current = Math.min(Math.max(1, page), count);
  return { page: current, rows: rows.slice((current - 1) * pageSize, current * pageSize) };
}

export type ClientTableChange = Partial<{
  sort: unknown;
  direction: unknown;
  search: unknown;
  pageSize: unknown;
  page: unknown;
}>;

/** The state after a data table's change callback; the search text is changed by the caller when it lives outside. */
export function applyTableChange(
  state: ClientTableState,
  change: ClientTableChange,
  defaultPageSize: number,
): ClientTableState {
  const next = { ...state };
  if ("sort" in change) next.sort = typeof change.sort === "string" ? change.sort : "";
  if ("direction" in change) next.direction = change.direction === "desc" ? "desc" : "asc";
  if ("search" in change && typeof change.search === "string") next.search = change.search;
  if ("pageSize" in change) {
    next.pageSize =
      typeof change.pageSize === "number" && change.pageSize > 0 ? change.pageSize : defaultPageSize;
  }
  if ("page" in change) {
    next.page = typeof change.page === "number" && change.page >= 1 ? Math.floor(change.page) : 1;
  }
  return next;
}
