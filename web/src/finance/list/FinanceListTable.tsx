import type { UseQueryResult } from "@tanstack/react-query";
import type { ReactNode } from "react";
import type { DataTableColumn, ListParams, Pagination, TableRow } from "../../foundation/table/columnTypes";
import { DataTable, type DataTableEmptyState } from "../../foundation/table/DataTable";
import { searchFromParams } from "../../foundation/table/listRequest";
import type { ListSearch } from "../../foundation/table/listSearchSchema";

type ListAnswer = { rows: unknown[]; pagination: Pagination };

type FinanceListTableProps<Row extends TableRow> = {
  columns: DataTableColumn<Row>[];
  list: UseQueryResult<ListAnswer, Error>;
  search: ListSearch;
  defaultSort: { sort: string; direction: "asc" | "desc" };
  pageKey: string;
  /** Writes changed list parameters into the address. */
  onSearchChange: (change: Record<string, unknown>) => void;
  /** Whether column filters are offered. */
  filterable?: boolean;
  /** Whether the page's own filters narrow the list. */
  narrowed?: boolean;
  /** The empty list while searching or filtering, and the one of a list with nothing yet. */
  emptyMessage: string;
  emptyState: DataTableEmptyState;
  searchAddon?: ReactNode;
  toolbarEnd?: ReactNode;
};

/** A finance list over the service's paged answer: load error, rows, paging, sort and the two empty states. */
export function FinanceListTable<Row extends TableRow>({
  columns,
  list,
  search,
  defaultSort,
  pageKey,
  onSearchChange,
  filterable = true,
  narrowed = false,
  emptyMessage,
  emptyState,
  searchAddon,
  toolbarEnd,
}: FinanceListTableProps<Row>) {
  const searching = narrowed || search.search !== "" || (filterable && (search.filters ?? "") !== "");
  return (
    <>
      {list.error ? <div className="alert alert-danger">{list.error.message}</div> : null}
      <DataTable<Row>
        columns={columns}
        rows={(list.data?.rows ?? []) as Row[]}
        pagination={list.data?.pagination ?? { page: search.page, pageSize: search.pageSize, total: 0 }}
        sortState={{
          sort: search.sort ?? defaultSort.sort,
          direction: search.direction ?? defaultSort.direction,
        }}
        search={search.search}
        filters={filterable ? (search.filters ?? "") : undefined}
        onParamsChange={(params: ListParams) => onSearchChange(searchFromParams(params))}
        isLoading={list.isFetching}
        pageKey={pageKey}
        searchAddon={searchAddon}
        emptyMessage={searching ? emptyMessage : undefined}
        emptyState={searching ? undefined : emptyState}
        toolbarEnd={toolbarEnd}
      />
    </>
  );
}
