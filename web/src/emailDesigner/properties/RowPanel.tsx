import { useDesignerServices, useLabel } from "../editor/designerServices";
import { columnLayouts, type EmailRow } from "../model/emailDesign";
import { useEmailDispatch } from "../store/emailDesignerStore";
import { editorActions } from "../store/editorSlice";
import { uiActions } from "../store/uiSlice";
import { ColorField, PaddingField } from "./controls";

/** The selected row: background, padding, column layout, delete and duplicate. */
export function RowPanel({ row }: { row: EmailRow }) {
  const dispatch = useEmailDispatch();
  const label = useLabel();
  const { confirm } = useDesignerServices();

  const chooseLayout = async (layout: string, widths: readonly number[]) => {
    const dropped = row.columns.slice(widths.length);
    if (dropped.some((column) => column.blocks.length > 0)) {
      const message = label(
        "reduce_columns_warning",
        "You are reducing from <strong>%old%</strong> to <strong>%new%</strong> columns. Content from the removed column(s) will be merged into the last column. This may affect your layout structure.",
      )
        .replace("%old%", String(row.columns.length))
        .replace("%new%", String(widths.length));
      const yes = await confirm({
        title: label("change_layout", "Change Column Layout?"),
        icon: "bi-exclamation-triangle",
        messageHtml: message,
        cancelLabel: label("cancel", "Cancel"),
        confirmLabel: label("change_layout_confirm", "Change Layout"),
        confirmVariant: "danger",
      });
      if (!yes) return;
    }
    dispatch(editorActions.changeColumnsLayout({ rowId: row.id, layout }));
  };

  return (
    <div className="p-2" data-panel="row">
      <div className="d-flex justify-content-between align-items-center">
        <h6 className="mb-0">{label("row_properties", "Row Properties")}</h6>
        <button
          type="button"
          className="btn-close"
          title={label("close", "Close")}
          aria-label={label("close", "Close")}
          onClick={() => dispatch(uiActions.clearSelection())}
        />
      </div>
      <ColorField
        label={label("background_color", "Background Color")}
        value={row.props.backgroundColor}
        onChange={(value) =>
          dispatch(editorActions.updateRowProps({ rowId: row.id, props: { backgroundColor: value } }))
        }
      />
      <PaddingField
        value={row.props.padding}
        onChange={(padding) => dispatch(editorActions.updateRowProps({ rowId: row.id, props: { padding } }))}
      />
      <div className="form-label small mb-1">{label("column_layout", "Column Layout")}</div>
      <div className="email-palette__grid mb-2">
        {Object.entries(columnLayouts).map(([layout, widths]) => (
          <button
            key={layout}
            type="button"
            title={layout}
            aria-label={layout}
            aria-pressed={row.props.columnsLayout === layout}
            className={`btn btn-sm ${row.props.columnsLayout === layout ? "btn-primary" : "btn-outline-secondary"} d-flex gap-1`}
            onClick={() => void chooseLayout(layout, widths)}
          >
            {widths.map((width, index) => (
              <span key={index} className="email-palette__bar" style={{ width: `${width}%` }} />
            ))}
          </button>
        ))}
      </div>
      <div className="d-flex gap-2">
        <button
          type="button"
          className="btn btn-sm btn-outline-danger"
          onClick={() => {
            dispatch(editorActions.removeRow({ rowId: row.id }));
            dispatch(uiActions.clearSelection());
          }}
        >
          {label("delete", "Delete")}
        </button>
        <button
          type="button"
          className="btn btn-sm btn-outline-secondary"
          onClick={() => dispatch(editorActions.duplicateRow({ rowId: row.id }))}
        >
          {label("duplicate", "Duplicate")}
        </button>
      </div>
    </div>
  );
}
