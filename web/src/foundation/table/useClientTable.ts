import { useCallback, useMemo, useState } from "react";
import type { ListParams, SortDirection } from "./columnTypes";
import {
  applyTableChange,
  pageOf,
  searchRows,
  sortRows,
  type CellValue,
  type ClientTableChange,
} from "./clientTable";

export type ClientTableOptions<Row> = {
  value: (row: Row, key: string) => CellValue;
  searchKeys?: readonly string[];
  /** When the search text lives outside: the rows are not filtered here. */
  externalSearch?: { value: string; onChange: (text: string) => void };
  initialSort?: string;
  initialDirection?: SortDirection;
  pageSize?: number;
};

/** An in-memory array with the search, sort and paging contract of a server-side list table. */
export function useClientTable<Row>(rows: readonly Row[], options: ClientTableOptions<Row>) {
  const { value, searchKeys = [], externalSearch, initialSort = "", initialDirection = "asc" } = options;
  const defaultPageSize = options.pageSize ?? 25;
  const [state, setState] = useState({
    search: "",
    sort: initialSort,
    direction: initialDirection,
    page: 1,
    pageSize: defaultPageSize,
  });
  const search = externalSearch ? externalSearch.value : state.search;

  const view = useMemo(() => {
    const found = externalSearch ? [...rows] : searchRows(rows, state.search, searchKeys, value);
    const sorted = sortRows(found, state.sort, state.direction, value);
    return { total: sorted.length, ...pageOf(sorted, state.page, state.pageSize) };
  }, [rows, externalSearch, state, searchKeys, value]);

  const onParamsChange = useCallback(
    (change: Partial<ListParams> | ClientTableChange) => {
      if (
        externalSearch &&
        "search" in change &&
        typeof change.search === "string" &&
        change.search !== externalSearch.value
      ) {
        externalSearch.onChange(change.search);
      }
      setState((current) => {
        const { search: _ignored, ...rest } = change;
        const next = applyTableChange(current, externalSearch ? rest : change, defaultPageSize);
        return next;
      });
    },
    [externalSearch, defaultPageSize],
  );

  return {
    rows: view.rows,
    pagination: { page: view.page, pageSize: state.pageSize, total: view.total },
    sortState: { sort: state.sort, direction: state.direction },
    search,
    onParamsChange,
  };
}
