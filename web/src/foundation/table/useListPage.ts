import { useNavigate } from "@tanstack/react-router";
import type { DataTableProps } from "./DataTable";
import type { ListParams, Pagination, SortDirection, TableRow } from "./columnTypes";
import { searchFromParams } from "./listRequest";
import type { ListSearch } from "./listSearchSchema";
import { getSearchScope, type SearchScope } from "./searchScope";

export type ListPageDefaults = {
  /** The column sorted on while the address names none. */
  sort: string;
  direction?: SortDirection;
  /** The search fields chosen while the address names none. */
  scopes?: string[];
};

type ListQueryState = { data?: { pagination: Pagination }; isFetching: boolean };

/** What a list page gives the shared table of its address and of its list's query. */
export type ListTableProps = Pick<
  DataTableProps<TableRow>,
  "pagination" | "sortState" | "search" | "filters" | "onParamsChange" | "isLoading"
>;

export type ListPage<Search extends ListSearch> = {
  /** Merges a change into the page's address. */
  update: (change: Partial<Search> & Record<string, unknown>) => void;
  scope: SearchScope;
  sort: string;
  direction: SortDirection;
  /** What the table needs of the address and of the list's query. */
  table: (list: ListQueryState) => ListTableProps;
};

/** A list's sort from its address, else the page's default; a sort given without a direction is ascending. */
export function listSortOf(
  search: Pick<ListSearch, "sort" | "direction">,
  defaults: ListPageDefaults,
): { sort: string; direction: SortDirection } {
  return {
    sort: search.sort ?? defaults.sort,
    direction: search.direction ?? (search.sort ? "asc" : (defaults.direction ?? "asc")),
  };
}

/** What a list asks the service for at its address; a route's start and its page build the same. */
export type ListRequestParams = {
  page: number;
  pageSize: number;
  sort: string;
  direction: SortDirection;
  search: string;
  searchFields: string[];
  filters?: string;
};

export function listParamsOf(search: ListSearch, defaults: ListPageDefaults): ListRequestParams {
  const { sort, direction } = listSortOf(search, defaults);
  const scope = getSearchScope(search.searchFields, search.search, () => {}, defaults.scopes ?? []);
  return {
    page: search.page,
    pageSize: search.pageSize,
    sort,
    direction,
    search: search.search,
    searchFields: scope.scopedFields,
    filters: search.filters,
  };
}

/**
 * The address side of a list page: its sort with the page's default, the search
 * scope, and the table's paging, sorting, search and filters written back into
 * the address. A sort given without a direction is ascending.
 */
export function useListPage<Search extends ListSearch>(
  search: Search,
  defaults: ListPageDefaults,
): ListPage<Search> {
  const navigate = useNavigate();
  const update = (change: Record<string, unknown>) =>
    void navigate({ to: ".", search: (previous: Record<string, unknown>) => ({ ...previous, ...change }) });
  const scope = getSearchScope(search.searchFields, search.search, update, defaults.scopes ?? []);
  const { sort, direction } = listSortOf(search, defaults);
  return {
    update,
    scope,
    sort,
    direction,
    table: (list) => ({
      pagination: list.data?.pagination ?? { page: search.page, pageSize: search.pageSize, total: 0 },
      sortState: { sort, direction },
      search: search.search,
      filters: search.filters ?? "",
      onParamsChange: (next: ListParams) => update(searchFromParams({ ...next, sort: next.sort || sort })),
      isLoading: list.isFetching,
    }),
  };
}
