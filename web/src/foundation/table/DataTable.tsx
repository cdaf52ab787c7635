import { memo, useContext, useEffect, useMemo, useRef, useState, type ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { useUserSettings } from "../preferences/useUserSettings";
import { EmptyState } from "../ui/EmptyState";
import { ColumnChooser } from "./ColumnChooser";
import type { DataTableColumn, ListParams, Pagination, SortState, TableRow } from "./columnTypes";
import { columnLabelText, columnVisibility, filterField, headerClassOf, orderColumns } from "./columns";
import { exportTableCsv } from "./csvExport";
import { EmptyListHint } from "./EmptyListHint";
import { FilterBar } from "./FilterBar";
import { FilterPopover } from "./FilterPopover";
import {
  parseListFilters,
  serializeListFilters,
  withFilter,
  withoutField,
  type ListFilter,
} from "./listFilters";
import { pageCount, pageRange } from "./pagination";
import { claimPageSizeSync } from "./pageSizeSync";
import { getListPageSize, pageSizeOptions, storeListPageSize } from "./pageSize";
import { TableCards } from "./TableCards";
import { TablePagination } from "./TablePagination";
import { useFittedColumns } from "./useFittedColumns";
import { useIsNarrow } from "./useIsNarrow";
import { useListSettings } from "./useListSettings";
import { useRowWindow } from "./useRowWindow";
import "./dataTable.css";

export type DataTableEmptyState = {
  icon?: ReactNode;
  title?: ReactNode;
  description?: ReactNode;
  action?: ReactNode;
};

export type DataTableProps<Row extends TableRow> = {
  columns: DataTableColumn<Row>[];
  rows: Row[];
  pagination: Pagination;
  sortState: SortState;
  search: string;
  /** The applied filters text; passing it (even empty) turns filtering on. */
  filters?: string;
  onParamsChange: (params: ListParams) => void;
  emptyMessage?: string;
  emptyState?: DataTableEmptyState;
  isLoading?: boolean;
  pageKey?: string;
  exportFilename?: string;
  renderTotals?: (rows: Row[], visibleKeys: string[]) => ReactNode;
  toolbarEnd?: ReactNode;
  toolbarBelow?: ReactNode;
  searchAddon?: ReactNode;
};

const searchDelayMs = 300;
// Made once: a number's own toLocaleString builds a new format at every call.
const groupedNumber = new Intl.NumberFormat();
const grouping = (value: number) => groupedNumber.format(value);
const placeholderWidths = [80, 55, 40, 65, 50];

type OpenFilter = { key: string; anchor: HTMLElement };

function cellOf<Row extends TableRow>(column: DataTableColumn<Row>, row: Row): ReactNode {
  if (column.render) return column.render(row);
  const value = row[column.key];
  return value === null || value === undefined ? "" : String(value);
}

/** The cells drawn for each record of one list of rows, by the renderer (or key) of their column. */
type DrawnCells = WeakMap<object, Map<unknown, ReactNode>>;

/**
 * The cell of `column` for `row`, the one drawn before while the rows are the same list. A
 * column's renderer is kept while what it draws stays the same (see `TableRows`), so rows drawn
 * again with the same records, because a column was set aside or shown, give React the cells it
 * already has, and it passes over them. New rows draw every cell anew.
 */
function drawnCellOf<Row extends TableRow>(
  drawn: DrawnCells,
  column: DataTableColumn<Row>,
  row: Row,
): ReactNode {
  const by = column.render ?? column.key;
  let cells = drawn.get(row);
  if (cells === undefined) {
    cells = new Map();
    drawn.set(row, cells);
  } else if (cells.has(by)) return cells.get(by);
  const cell = cellOf(column, row);
  cells.set(by, cell);
  return cell;
}

type TableRowsProps<Row extends TableRow> = {
  rows: Row[];
  columns: DataTableColumn<Row>[];
  start: number;
  end: number;
  windowed: boolean;
};

/** Whether two lists of columns draw their cells alike: the same keys, renderers and classes. */
const sameCells = <Row extends TableRow>(
  a: readonly DataTableColumn<Row>[],
  b: readonly DataTableColumn<Row>[],
) =>
  a.length === b.length &&
  a.every(
    (column, index) =>
      column.key === b[index]?.key &&
      column.render === b[index]?.render &&
      column.cellClassName === b[index]?.cellClassName,
  );

/**
 * The drawn rows of the body. They are drawn again only when the rows, the way a column draws its
 * cells (its renderer, kept while the page keeps it) or the window change, not when the search
 * box, a header, a menu or the toolbar does. A row is known by its place in the page: another
 * page, sort or search writes its records into the rows and cells already there instead of
 * taking them all down and building as many new ones. Everything a row shows comes from its
 * record and the page's state, so no row keeps anything of the record it showed before.
 */
const TableRows = memo(
  function TableRows<Row extends TableRow>({ rows, columns, start, end, windowed }: TableRowsProps<Row>) {
    // eslint-disable-next-line react-hooks/exhaustive-deps -- a new list of rows starts anew
    const drawn = useMemo<DrawnCells>(() => new WeakMap(), [rows]);
    return (
      <>
        {rows.slice(start, end).map((row, index) => (
          <tr key={start + index} aria-rowindex={windowed ? start + index + 2 : undefined}>
            {columns.map((column) => (
              <td key={column.key} className={column.cellClassName}>
                {drawnCellOf(drawn, column, row)}
              </td>
            ))}
          </tr>
        ))}
      </>
    );
  },
  (before, after) =>
    before.rows === after.rows &&
    before.start === after.start &&
    before.end === after.end &&
    before.windowed === after.windowed &&
    sameCells(before.columns, after.columns),
) as <Row extends TableRow>(props: TableRowsProps<Row>) => ReactNode;

/** The server-paged list of a page: search, sort, filters, columns, totals, CSV and paging. */
export function DataTable<Row extends TableRow>({
  columns,
  rows,
  pagination,
  sortState,
  search,
  filters,
  onParamsChange,
  emptyMessage = "No records found.",
  emptyState,
  isLoading = false,
  pageKey,
  exportFilename,
  renderTotals,
  toolbarEnd,
  toolbarBelow,
  searchAddon,
}: DataTableProps<Row>) {
  const { t } = useTranslation();
  const narrow = useIsNarrow();
  const userSettings = useUserSettings();
  const emptyListHint = useContext(EmptyListHint);
  const listSettings = useListSettings(pageKey);
  const stored = listSettings.settings.columns;

  const [pageSize, setPageSize] = useState(() =>
    getListPageSize(pageKey, pagination.pageSize, userSettings?.rowsPerTable),
  );
  const [boxText, setBoxText] = useState(search);
  const [appliedSearch, setAppliedSearch] = useState(search);
  const searchTimer = useRef<ReturnType<typeof setTimeout> | null>(null);
  const [openFilter, setOpenFilter] = useState<OpenFilter | null>(null);
  const [loaded, setLoaded] = useState(false);
  const tableBody = useRef<HTMLTableSectionElement>(null);
  const contentBox = useRef<HTMLDivElement>(null);
  // A new page (or sort, search, filter) starts drawing from its first row.
  const rowWindow = useRowWindow(tableBody, rows.length, rows[0]?.id, isLoading);

  // A new applied search from the page replaces the box's text unless the user is typing.
  if (search !== appliedSearch) {
    setAppliedSearch(search);
    if (searchTimer.current === null) setBoxText(search);
  }
  if (!loaded && !isLoading) setLoaded(true);

  const filteringOn = filters !== undefined;
  const applied = parseListFilters(filters);

  const report = (change: Partial<ListParams>) => {
    const params: ListParams = {
      page: pagination.page,
      pageSize,
      sort: sortState.sort ?? "",
      direction: sortState.direction,
      search,
      ...(filteringOn ? { filters: filters ?? "" } : {}),
      ...change,
    };
    onParamsChange(params);
  };
  const reportRef = useRef(report);
  useEffect(() => {
    reportRef.current = report;
  });

  useEffect(() => {
    if (!loaded || !claimPageSizeSync(pageKey)) return;
    if (pageSize !== pagination.pageSize) reportRef.current({ pageSize });
    // Runs once per list key and page load, when the first load has finished.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [loaded]);

  useEffect(
    () => () => {
      if (searchTimer.current !== null) clearTimeout(searchTimer.current);
    },
    [],
  );

  const typeSearch = (text: string) => {
    setBoxText(text);
    if (searchTimer.current !== null) clearTimeout(searchTimer.current);
    searchTimer.current = setTimeout(() => {
      searchTimer.current = null;
      reportRef.current({ search: text, page: 1 });
    }, searchDelayMs);
  };
  const submitSearch = () => {
    if (searchTimer.current !== null) clearTimeout(searchTimer.current);
    searchTimer.current = null;
    report({ search: boxText, page: 1 });
  };

  const ordered = pageKey ? orderColumns(columns, stored) : columns;
  const isVisible = (column: DataTableColumn<Row>) => (pageKey ? columnVisibility(column, stored) : true);
  const visible = ordered.filter(isVisible);
  // The table's columns: the shown ones less those that stepped aside to fit the box.
  const fitted = useFittedColumns(contentBox, visible);
  const visibleKeys = fitted.map((column) => column.key);

  const reportFilters = (next: ListFilter[]) => report({ filters: serializeListFilters(next), page: 1 });
  const openColumn = openFilter ? columns.find((column) => column.key === openFilter.key) : undefined;
  const filterableColumns = columns.filter((column) => column.filter);
  const showFilterBar = filteringOn && filterableColumns.length > 0;

  const chooseSort = (key: string) => {
    const direction = sortState.sort === key && sortState.direction === "asc" ? "desc" : "asc";
    report({ sort: key, direction, page: 1 });
  };
  const choosePageSize = (size: number) => {
    setPageSize(size);
    if (pageKey) storeListPageSize(pageKey, size);
    report({ pageSize: size, page: 1 });
  };

  const answerSize = pagination.pageSize || pageSize;
  const count = pageCount(pagination.total, answerSize);
  const { first, last } = pageRange(pagination.page, answerSize, pagination.total);
  const hasSearchOrFilter = search.trim() !== "" || applied.length > 0;
  const showTotals =
    listSettings.settings.showTotals && renderTotals !== undefined && rows.length > 0 && !narrow;

  const headerCell = (column: DataTableColumn<Row>) => {
    const field = filterField(column);
    const filtered = applied.some((filter) => filter.f === field);
    const active = sortState.sort === column.key;
    const ariaSort = column.sortable
      ? active
        ? sortState.direction === "asc"
          ? "ascending"
          : "descending"
        : "none"
      : undefined;
    const labelText = columnLabelText(column);
    const filterText =
      filteringOn && column.filter
        ? t("label.filter_x", { column: labelText, defaultValue: "Filter {{column}}" })
        : undefined;
    const className = [headerClassOf(column), column.key === "select" ? "qv-table__select" : ""]
      .filter(Boolean)
      .join(" ");
    return (
      <th key={column.key} scope="col" className={className || undefined} aria-sort={ariaSort}>
        <span className="qv-table__head">
          {column.sortable ? (
            <button type="button" className="qv-table__sort" onClick={() => chooseSort(column.key)}>
              {column.label}
              <i
                className={
                  active
                    ? sortState.direction === "asc"
                      ? "fas fa-arrow-up"
                      : "fas fa-arrow-down"
                    : "fas fa-sort qv-table__sort-idle"
                }
                aria-hidden="true"
              />
            </button>
          ) : (
            column.label
          )}
          {filterText !== undefined && (
            <button
              type="button"
              className={`qv-table__funnel${filtered ? " is-filtered" : ""}`}
              aria-label={filterText}
              title={filterText}
              onClick={(event) => setOpenFilter({ key: column.key, anchor: event.currentTarget })}
            >
              <i className="fas fa-filter" aria-hidden="true" />
            </button>
          )}
        </span>
      </th>
    );
  };

  const placeholders = Array.from({ length: Math.min(pageSize, narrow ? 6 : 8) }, (_, index) => index);

  let body: ReactNode;
  if (rows.length === 0 && isLoading) {
    body = narrow ? (
      <div className="qv-cards">
        {placeholders.map((index) => (
          <div key={index} className="qv-card-row qv-card-row--placeholder">
            <span className="qv-skeleton" style={{ width: `${placeholderWidths[index % 5]}%` }} />
          </div>
        ))}
      </div>
    ) : (
      <table className="table qv-table">
        <thead>
          <tr>{fitted.map(headerCell)}</tr>
        </thead>
        <tbody>
          {placeholders.map((index) => (
            <tr key={index} className="qv-table__placeholder">
              {fitted.map((column) => (
                <td key={column.key}>
                  <span className="qv-skeleton" style={{ width: `${placeholderWidths[index % 5]}%` }} />
                </td>
              ))}
            </tr>
          ))}
        </tbody>
      </table>
    );
  } else if (rows.length === 0) {
    body =
      emptyState && !hasSearchOrFilter ? (
        <>
          <EmptyState
            icon={emptyState.icon ?? "fa-inbox"}
            title={emptyState.title}
            description={emptyState.description}
            action={emptyState.action}
          />
          {emptyListHint}
        </>
      ) : (
        <EmptyState icon="fa-inbox" title={emptyMessage} />
      );
  } else if (narrow) {
    body = (
      <TableCards
        columns={visible}
        rows={rows}
        cellOf={cellOf}
        sortState={sortState}
        onSort={(sort, direction) => report({ sort, direction, page: 1 })}
      />
    );
  } else {
    // A long page draws the rows in view; spacer rows keep its height, and the table tells
    // assistive technology how many rows there are and which one each drawn row is.
    const spacer = (height: number) =>
      height > 0 && (
        <tr className="qv-table__spacer" aria-hidden="true">
          <td colSpan={fitted.length} style={{ height }} />
        </tr>
      );
    body = (
      <table
        className="table table-hover qv-table"
        aria-rowcount={rowWindow.windowed ? rows.length + 1 : undefined}
      >
        <thead>
          <tr aria-rowindex={rowWindow.windowed ? 1 : undefined}>{fitted.map(headerCell)}</tr>
        </thead>
        <tbody ref={tableBody} onKeyDown={rowWindow.onKeyDown}>
          {spacer(rowWindow.spaceAbove)}
          <TableRows
            rows={rows}
            columns={fitted}
            start={rowWindow.start}
            end={rowWindow.end}
            windowed={rowWindow.windowed}
          />
          {spacer(rowWindow.spaceBelow)}
        </tbody>
        {showTotals && renderTotals && (
          <tfoot className="qv-table__totals">
            <tr>{renderTotals(rows, visibleKeys)}</tr>
          </tfoot>
        )}
      </table>
    );
  }

  const recordCount = isLoading
    ? "…"
    : `${grouping(pagination.total)}${pagination.total === 1 ? " record" : " records"}`;

  return (
    <div className="qv-data-table data-table">
      <div className="qv-table-toolbar">
        <div className="input-group input-group-sm qv-table-toolbar__search">
          <span className="input-group-text">
            <i className="fas fa-magnifying-glass" aria-hidden="true" />
          </span>
          <input
            type="search"
            className="form-control"
            placeholder={t("label.search", "Search…")}
            aria-label={t("label.search", "Search…")}
            value={boxText}
            onChange={(event) => typeSearch(event.target.value)}
            onKeyDown={(event) => {
              if (event.key === "Enter") {
                event.preventDefault();
                submitSearch();
              }
            }}
          />
          {searchAddon}
        </div>
        {toolbarEnd}
        <div className="qv-table-toolbar__spacer" />
        <span className="qv-table-toolbar__count" data-testid="record-count">
          {recordCount}
        </span>
        {pageKey && columns.some((column) => column.key !== "actions") && (
          <ColumnChooser
            columns={ordered}
            isVisible={isVisible}
            onChange={(order, shown) =>
              listSettings.setColumns(
                order.map((column) => ({ key: column.key, visible: shown.has(column.key) })),
              )
            }
          />
        )}
        {pageKey && renderTotals && (
          <button
            type="button"
            className={`btn btn-sm btn-outline-secondary${listSettings.settings.showTotals ? " active" : ""}`}
            aria-pressed={listSettings.settings.showTotals}
            title={t("label.show_hide_totals_row", "Show / hide totals row")}
            onClick={() => listSettings.setShowTotals(!listSettings.settings.showTotals)}
          >
            <i className="fas fa-calculator" aria-hidden="true" /> {t("label.totals", "Totals")}
          </button>
        )}
        {exportFilename && (
          <button
            type="button"
            className="btn btn-sm btn-outline-secondary"
            title={t("label.download_csv", "Download CSV")}
            onClick={() => exportTableCsv(exportFilename, rows, columns)}
          >
            <i className="fas fa-file-csv" aria-hidden="true" /> {t("label.csv", "CSV")}
          </button>
        )}
      </div>
      {toolbarBelow}
      {showFilterBar && (
        <FilterBar
          columns={ordered}
          filters={applied}
          onOpen={(column, anchor) => setOpenFilter({ key: column.key, anchor })}
          onRemove={(field) => reportFilters(withoutField(applied, field))}
          onClearAll={() => report({ filters: "", page: 1 })}
        />
      )}
      <div className={`qv-table-body${isLoading ? " is-loading" : ""}`} aria-busy={isLoading}>
        {isLoading && <div className="qv-table-body__bar" role="progressbar" aria-label="…" />}
        <div ref={contentBox} className="qv-table-body__content">
          {body}
        </div>
      </div>
      <div className="qv-table-footer">
        <span className="qv-table-footer__range">
          {pagination.total === 0 ? (
            "No records"
          ) : (
            <>
              Showing <b>{grouping(first)}</b>–<b>{grouping(last)}</b> of <b>{grouping(pagination.total)}</b>
            </>
          )}
        </span>
        <label className="qv-table-footer__size">
          <span>{t("label.rows_per_page", "Rows per page")}</span>
          <select
            className="form-select form-select-sm"
            value={pageSize}
            onChange={(event) => choosePageSize(Number(event.target.value))}
          >
            {pageSizeOptions.map((size) => (
              <option key={size} value={size}>
                {size}
              </option>
            ))}
          </select>
        </label>
        <TablePagination page={pagination.page} count={count} onPage={(page) => report({ page })} />
      </div>
      {openFilter && openColumn?.filter && (
        <FilterPopover
          key={`${openColumn.key}-${filters ?? ""}`}
          anchor={openFilter.anchor}
          field={filterField(openColumn)}
          definition={openColumn.filter}
          label={columnLabelText(openColumn)}
          current={applied.find((filter) => filter.f === filterField(openColumn))}
          onApply={(filter) => {
            setOpenFilter(null);
            reportFilters(withFilter(applied, filter));
          }}
          onReset={() => {
            setOpenFilter(null);
            reportFilters(withoutField(applied, filterField(openColumn)));
          }}
          onClose={() => setOpenFilter(null)}
        />
      )}
    </div>
  );
}
