import { useTranslation } from "react-i18next";
import type { DataTableColumn, TableRow } from "./columnTypes";
import { columnLabelText } from "./columns";
import { useToolbarMenu } from "./useToolbarMenu";

export type ColumnChooserProps<Row extends TableRow> = {
  columns: DataTableColumn<Row>[];
  isVisible: (column: DataTableColumn<Row>) => boolean;
  onChange: (order: DataTableColumn<Row>[], visible: Set<string>) => void;
};

/** The "Columns" menu: visibility and order of every column but the actions column. */
export function ColumnChooser<Row extends TableRow>({
  columns,
  isVisible,
  onChange,
}: ColumnChooserProps<Row>) {
  const { t } = useTranslation();
  const { open, setOpen, setReference, setFloating, floatingStyles, getReferenceProps, getFloatingProps } =
    useToolbarMenu("bottom-end");
  const listed = columns.filter((column) => column.key !== "actions");
  const visibleKeys = () => new Set(columns.filter(isVisible).map((column) => column.key));

  const move = (index: number, by: number) => {
    const order = [...listed];
    const [moved] = order.splice(index, 1);
    if (!moved) return;
    order.splice(index + by, 0, moved);
    const actions = columns.filter((column) => column.key === "actions");
    onChange([...order, ...actions], visibleKeys());
  };
  const toggle = (key: string, show: boolean) => {
    const keys = visibleKeys();
    if (show) keys.add(key);
    else keys.delete(key);
    onChange(columns, keys);
  };

  return (
    <>
      <button
        ref={setReference}
        type="button"
        className={`btn btn-sm btn-outline-secondary${open ? " active" : ""}`}
        title={t("label.show_hide_columns", "Show / hide columns")}
        aria-expanded={open}
        {...getReferenceProps({ onClick: () => setOpen((value) => !value) })}
      >
        <i className="fas fa-table-columns" aria-hidden="true" /> {t("label.columns", "Columns")}
      </button>
      {open && (
        <div
          ref={setFloating}
          className="qv-column-chooser"
          style={{ ...floatingStyles, zIndex: 1060 }}
          {...getFloatingProps()}
        >
          {listed.map((column, index) => {
            const text = columnLabelText(column);
            return (
              <div key={column.key} className="qv-column-chooser__row">
                <label className="form-check mb-0">
                  <input
                    type="checkbox"
                    className="form-check-input"
                    checked={isVisible(column)}
                    onChange={(event) => toggle(column.key, event.target.checked)}
                  />
                  <span className="form-check-label">{text}</span>
                </label>
                <button
                  type="button"
                  className="btn btn-sm btn-ghost"
                  aria-label={`${t("label.move_up", "Move up")}: ${text}`}
                  title={t("label.move_up", "Move up")}
                  disabled={index === 0}
                  onClick={() => move(index, -1)}
                >
                  <i className="fas fa-arrow-up" aria-hidden="true" />
                </button>
                <button
                  type="button"
                  className="btn btn-sm btn-ghost"
                  aria-label={`${t("label.move_down", "Move down")}: ${text}`}
                  title={t("label.move_down", "Move down")}
                  disabled={index === listed.length - 1}
                  onClick={() => move(index, 1)}
                >
                  <i className="fas fa-arrow-down" aria-hidden="true" />
                </button>
              </div>
            );
          })}
        </div>
      )}
    </>
  );
}
