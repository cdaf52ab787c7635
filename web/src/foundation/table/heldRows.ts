import type { DataTableColumn, ListParams, TableRow } from "./columnTypes";
import { columnText } from "./csvExport";

/** The rows of the page shown, the count of rows found, and the page shown (within the pages there are). */
export type HeldRowsPage<Row extends TableRow> = { rows: Row[]; total: number; page: number };

function compareValues(a: unknown, b: unknown, textA: string, textB: string): number {
  if (typeof a === "number" && typeof b === "number") return a - b;
  return textA.localeCompare(textB, undefined, { numeric: true, sensitivity: "base" });
}

/**
 * One page of a list the client holds in full: the rows whose text in any column holds the
 * search (any case), sorted on a column (empty cells last either way), then cut to the page.
 */
export function pageOfHeldRows<Row extends TableRow>(
  rows: Row[],
  columns: DataTableColumn<Row>[],
  params: Pick<ListParams, "search" | "sort" | "direction" | "page" | "pageSize">,
): HeldRowsPage<Row> {
  const needle = params.search.trim().toLocaleLowerCase();
  const searched = columns.filter((column) => column.key !== "actions");
  const found =
    needle === ""
      ? rows
      : rows.filter((row) =>
          searched.some((column) => columnText(column, row).toLocaleLowerCase().includes(needle)),
        );
  const column = columns.find((candidate) => candidate.key === params.sort && candidate.sortable);
  let sorted = found;
  if (column !== undefined) {
    const sign = params.direction === "desc" ? -1 : 1;
    sorted = [...found].sort((a, b) => {
      const textA = columnText(column, a);
      const textB = columnText(column, b);
      if (textA === "" || textB === "") return (textA === "" ? 1 : 0) - (textB === "" ? 1 : 0);
      return sign * compareValues(a[column.key], b[column.key], textA, textB);
    });
  }
  const size = Math.max(1, params.pageSize);
  const lastPage = Math.max(1, Math.ceil(sorted.length / size));
  const page = Math.min(Math.max(1, params.page), lastPage);
  return { rows: sorted.slice((page - 1) * size, page * size), total: sorted.length, page };
}
