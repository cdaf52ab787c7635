import { useTranslation } from "react-i18next";
import type { DataTableColumn, TableRow } from "./columnTypes";
import { columnLabelText, filterField } from "./columns";
import { describeFilter, type ListFilter } from "./listFilters";
import { useToolbarMenu } from "./useToolbarMenu";

export type FilterBarProps<Row extends TableRow> = {
  columns: DataTableColumn<Row>[];
  filters: ListFilter[];
  onOpen: (column: DataTableColumn<Row>, anchor: HTMLElement) => void;
  onRemove: (field: string) => void;
  onClearAll: () => void;
};

/** The applied filters as chips, the "Add filter" menu and "Clear all". */
export function FilterBar<Row extends TableRow>({
  columns,
  filters,
  onOpen,
  onRemove,
  onClearAll,
}: FilterBarProps<Row>) {
  const { t } = useTranslation();
  const {
    open: menuOpen,
    setOpen: setMenuOpen,
    setReference,
    setFloating,
    floatingStyles,
    elements,
    getReferenceProps,
    getFloatingProps,
  } = useToolbarMenu("bottom-start");
  const filterable = columns.filter((column) => column.filter);
  const byField = new Map(filterable.map((column) => [filterField(column), column]));

  return (
    <div className="qv-filter-bar">
      {filters.map((filter) => {
        const column = byField.get(filter.f);
        if (!column?.filter) return null;
        const text = describeFilter(filter, column.filter, columnLabelText(column));
        return (
          <span key={filter.f} className="qv-filter-chip">
            <button
              type="button"
              className="qv-filter-chip__text"
              onClick={(event) => onOpen(column, event.currentTarget.parentElement ?? event.currentTarget)}
            >
              {text}
            </button>
            <button
              type="button"
              className="qv-filter-chip__remove"
              aria-label={t("label.remove_filter", "Remove filter")}
              title={t("label.remove_filter", "Remove filter")}
              onClick={() => onRemove(filter.f)}
            >
              <i className="fas fa-xmark" aria-hidden="true" />
            </button>
          </span>
        );
      })}
      <button
        ref={setReference}
        type="button"
        className="btn btn-sm btn-ghost qv-filter-bar__add"
        aria-expanded={menuOpen}
        {...getReferenceProps({ onClick: () => setMenuOpen((open) => !open) })}
      >
        <i className="fas fa-filter" aria-hidden="true" /> {t("label.add_filter", "Add filter")}
      </button>
      {menuOpen && (
        <div
          ref={setFloating}
          role="menu"
          className="qv-filter-bar__menu dropdown-menu show"
          style={{ ...floatingStyles, zIndex: 1060 }}
          {...getFloatingProps()}
        >
          {filterable.map((column) => {
            const active = filters.some((filter) => filter.f === filterField(column));
            return (
              <button
                key={column.key}
                type="button"
                role="menuitem"
                className="dropdown-item"
                onClick={() => {
                  setMenuOpen(false);
                  const anchor = elements.domReference;
                  if (anchor instanceof HTMLElement) onOpen(column, anchor);
                }}
              >
                {columnLabelText(column)}
                {active && <span className="qv-filter-bar__dot" aria-hidden="true" />}
              </button>
            );
          })}
        </div>
      )}
      {filters.length > 0 && (
        <button type="button" className="btn btn-sm btn-link qv-filter-bar__clear" onClick={onClearAll}>
          {t("label.clear_all", "Clear all")}
        </button>
      )}
    </div>
  );
}
