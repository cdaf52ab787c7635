import type { ReactNode } from "react";
import type { FilterDefinition } from "./listFilters";

/** A row of a list: any object with a unique id. */
export type TableRow = { id: string | number } & Record<string, unknown>;

/** One column as the page defines it. `select` and `actions` are special keys. */
export type DataTableColumn<Row extends TableRow = TableRow> = {
  key: string;
  label: ReactNode;
  /** The text used in the column chooser, cards, CSV header and filter chips. */
  labelText?: string;
  sortable?: boolean;
  render?: (row: Row) => ReactNode;
  csvValue?: (row: Row) => string;
  cellClassName?: string;
  headerClassName?: string;
  defaultHidden?: boolean;
  /**
   * How readily the column gives way when the table is wider than its box: while it is,
   * the shown column with the highest number steps aside (the later one of equals first).
   * A column without one always shows. The user's own column choice is left as it is.
   */
  fitPriority?: number;
  filter?: FilterDefinition;
};

export type SortDirection = "asc" | "desc";

export type Pagination = { page: number; pageSize: number; total: number };

export type SortState = { sort: string; direction: SortDirection };

/** What the table reports to its page. */
export type ListParams = {
  page: number;
  pageSize: number;
  sort: string;
  direction: SortDirection;
  search: string;
  filters?: string;
};

/** What a list page fetches and hands to the table. */
export type ListResponse<Row extends TableRow = TableRow> = {
  rows: Row[];
  pagination: Pagination;
  sortState?: SortState;
  search?: string;
};
