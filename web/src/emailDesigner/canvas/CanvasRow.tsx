import { useDrag } from "react-dnd";
import type { EmailRow } from "../model/emailDesign";
import { paddingToCss } from "../model/emailExport";
import { useEmailDispatch, useEmailSelector } from "../store/emailDesignerStore";
import { editorActions } from "../store/editorSlice";
import { uiActions } from "../store/uiSlice";
import { useLabel } from "../editor/designerServices";
import { CanvasColumn } from "./CanvasColumn";
import { emailDragTypes, type CanvasRowItem } from "./dragTypes";

export type CanvasRowProps = { row: EmailRow; index: number; count: number; stacked: boolean };

/** A row on the canvas with its columns; the selected row shows its toolbar and drag handle. */
export function CanvasRow({ row, index, count, stacked }: CanvasRowProps) {
  const dispatch = useEmailDispatch();
  const label = useLabel();
  const selected = useEmailSelector(
    (state) => state.ui.selectedRowId === row.id && state.ui.selectedBlockId === null,
  );
  const [{ isDragging }, drag, preview] = useDrag<CanvasRowItem, unknown, { isDragging: boolean }>(
    () => ({
      type: emailDragTypes.CANVAS_ROW,
      item: { type: "CANVAS_ROW", rowId: row.id, fromIndex: index },
      collect: (monitor) => ({ isDragging: monitor.isDragging() }),
    }),
    [row.id, index],
  );

  const act = (action: () => void) => (event: React.MouseEvent) => {
    event.stopPropagation();
    action();
  };

  return (
    <div
      ref={(node) => {
        preview(node);
      }}
      className={`email-canvas__row${selected ? " email-canvas__row--selected" : ""}`}
      data-row-id={row.id}
      data-row-layout={row.props.columnsLayout}
      style={{
        opacity: isDragging ? 0.4 : 1,
        backgroundColor: row.props.backgroundColor || "#ffffff",
        padding: paddingToCss(row.props.padding),
      }}
      onClick={(event) => {
        event.stopPropagation();
        dispatch(uiActions.selectRow({ rowId: row.id }));
      }}
    >
      {selected ? (
        // The handle is the drag source, so the toolbar stays in the page while the row is
        // dragged and is only hidden: the drag library ends a drag whose source left the page
        // at the next pointer move, before the row could be dropped.
        <div
          className={`email-canvas__row-toolbar btn-group btn-group-sm${isDragging ? " email-canvas__row-toolbar--dragging" : ""}`}
        >
          <span
            ref={(node) => {
              drag(node);
            }}
            className="btn btn-dark"
            title={label("drag", "Drag")}
            aria-label={label("drag", "Drag")}
          >
            <i className="bi bi-grip-vertical" aria-hidden="true" />
          </span>
          <button
            type="button"
            className="btn btn-dark"
            title={label("add_row_above", "Add Row Above")}
            aria-label={label("add_row_above", "Add Row Above")}
            onClick={act(() => dispatch(editorActions.addRow({ index, columnsLayout: "100" })))}
          >
            <i className="bi bi-plus-lg" aria-hidden="true" />
          </button>
          <button
            type="button"
            className="btn btn-dark"
            title={label("move_up", "Move Up")}
            aria-label={label("move_up", "Move Up")}
            disabled={index === 0}
            onClick={act(() => dispatch(editorActions.moveRow({ fromIndex: index, toIndex: index - 1 })))}
          >
            <i className="bi bi-arrow-up" aria-hidden="true" />
          </button>
          <button
            type="button"
            className="btn btn-dark"
            title={label("move_down", "Move Down")}
            aria-label={label("move_down", "Move Down")}
            disabled={index === count - 1}
            onClick={act(() => dispatch(editorActions.moveRow({ fromIndex: index, toIndex: index + 1 })))}
          >
            <i className="bi bi-arrow-down" aria-hidden="true" />
          </button>
          <button
            type="button"
            className="btn btn-dark"
            title={label("duplicate", "Duplicate")}
            aria-label={label("duplicate", "Duplicate")}
            onClick={act(() => dispatch(editorActions.duplicateRow({ rowId: row.id })))}
          >
            <i className="bi bi-copy" aria-hidden="true" />
          </button>
          <button
            type="button"
            className="btn btn-danger"
            title={label("delete", "Delete")}
            aria-label={label("delete", "Delete")}
            onClick={act(() => {
              dispatch(editorActions.removeRow({ rowId: row.id }));
              dispatch(uiActions.clearSelection());
            })}
          >
            <i className="bi bi-trash" aria-hidden="true" />
          </button>
        </div>
      ) : null}
      <div className={`email-canvas__columns${stacked ? " email-canvas__columns--stacked" : ""}`}>
        {row.columns.map((column) => (
          <CanvasColumn key={column.id} column={column} rowId={row.id} stacked={stacked} />
        ))}
      </div>
    </div>
  );
}
