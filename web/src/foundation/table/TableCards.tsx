import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";
import type { DataTableColumn, SortDirection, SortState, TableRow } from "./columnTypes";
import { columnLabelText } from "./columns";

export type TableCardsProps<Row extends TableRow> = {
  columns: DataTableColumn<Row>[];
  rows: Row[];
  cellOf: (column: DataTableColumn<Row>, row: Row) => ReactNode;
  sortState: SortState;
  onSort: (sort: string, direction: SortDirection) => void;
};

/** Narrow screens: one card per row, with a sort bar above. */
export function TableCards<Row extends TableRow>({
  columns,
  rows,
  cellOf,
  sortState,
  onSort,
}: TableCardsProps<Row>) {
  const { t } = useTranslation();
  const selectColumn = columns.find((column) => column.key === "select");
  const actionsColumn = columns.find((column) => column.key === "actions");
  const others = columns.filter((column) => column.key !== "select" && column.key !== "actions");
  const [titleColumn, ...rest] = others;
  const sortable = others.filter((column) => column.sortable);

  return (
    <div className="qv-cards">
      {sortable.length > 0 && rows.length > 0 && (
        <div className="qv-cards__sort">
          <label className="qv-cards__sort-label">
            <span>{t("label.sort_by", "Sort by")}</span>
            <select
              className="form-select form-select-sm"
              value={sortState.sort}
              onChange={(event) => onSort(event.target.value, sortState.direction)}
            >
              {!sortable.some((column) => column.key === sortState.sort) && <option value={sortState.sort} />}
              {sortable.map((column) => (
                <option key={column.key} value={column.key}>
                  {columnLabelText(column)}
                </option>
              ))}
            </select>
          </label>
          <button
            type="button"
            className="btn btn-sm btn-outline-secondary"
            aria-label={t("label.toggle_sort_direction", "Toggle sort direction")}
            title={t("label.toggle_sort_direction", "Toggle sort direction")}
            onClick={() => onSort(sortState.sort, sortState.direction === "asc" ? "desc" : "asc")}
          >
            <i
              className={sortState.direction === "asc" ? "fas fa-arrow-up" : "fas fa-arrow-down"}
              aria-hidden="true"
            />
          </button>
        </div>
      )}
      {rows.map((row) => (
        <article key={row.id} className="qv-card-row">
          <header className="qv-card-row__head">
            {selectColumn && <span className="qv-card-row__select">{cellOf(selectColumn, row)}</span>}
            {titleColumn && <span className="qv-card-row__title">{cellOf(titleColumn, row)}</span>}
            {actionsColumn && <span className="qv-card-row__actions">{cellOf(actionsColumn, row)}</span>}
          </header>
          <dl className="qv-card-row__fields">
            {rest.map((column) => (
              <div key={column.key} className="qv-card-row__field">
                <dt>{columnLabelText(column)}</dt>
                <dd className={column.cellClassName}>{cellOf(column, row)}</dd>
              </div>
            ))}
          </dl>
        </article>
      ))}
    </div>
  );
}
