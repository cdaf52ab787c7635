import { useQuery, type QueryKey, type UseQueryOptions } from "@tanstack/react-query";
import type { ListParams, Pagination, TableRow } from "../table/columnTypes";
import type { ListSearch } from "../table/listSearchSchema";
import { useListPage, type ListPage, type ListPageDefaults } from "../table/useListPage";
import type { PagedRecords } from "./RecordList";

type ListAnswer = { rows: object[]; pagination: Pagination };

/**
 * The page of the service's list that a record list shows: asked for with the address's page,
 * sort and search (the page's default sort while the address names none).
 */
export function usePagedRecords<Search extends ListSearch, Answer extends ListAnswer, Key extends QueryKey>(
  search: Search,
  defaults: ListPageDefaults,
  listQuery: (params: Omit<ListParams, "filters">) => UseQueryOptions<Answer, Error, Answer, Key>,
  pageKey: string,
): { page: ListPage<Search>; paged: PagedRecords<TableRow & Answer["rows"][number]> } {
  const page = useListPage(search, defaults);
  const list = useQuery(
    listQuery({
      page: search.page,
      pageSize: search.pageSize,
      sort: page.sort,
      direction: page.direction,
      search: search.search,
    }),
  );
  // The rows are the answer's, parsed by the list's schema, each with the id the table keys on.
  const rows = (list.data?.rows ?? []) as (TableRow & Answer["rows"][number])[];
  return { page, paged: { rows, query: list, table: page.table(list), pageKey } };
}
