import { useDrop } from "react-dnd";
import { useEmailDispatch } from "../store/emailDesignerStore";
import { editorActions } from "../store/editorSlice";
import { useLabel } from "../editor/designerServices";
import { emailDragTypes, type EmailDragItem } from "./dragTypes";

export type RowGapProps = { index: number };

/** The place before a row or after the last one: rows and blocks dropped here become a row there. */
export function RowGap({ index }: RowGapProps) {
  const dispatch = useEmailDispatch();
  const label = useLabel();
  const [{ isOver }, drop] = useDrop<EmailDragItem, unknown, { isOver: boolean }>(
    () => ({
      accept: [emailDragTypes.SIDEBAR_ROW, emailDragTypes.SIDEBAR_BLOCK, emailDragTypes.CANVAS_ROW],
      drop: (item) => {
        if (item.type === "SIDEBAR_ROW")
          dispatch(editorActions.addRow({ index, columnsLayout: item.columnsLayout }));
        else if (item.type === "SIDEBAR_BLOCK")
          dispatch(editorActions.addRowWithBlock({ index, blockType: item.blockType }));
        else if (item.type === "CANVAS_ROW") {
          const target = item.fromIndex < index ? index - 1 : index;
          if (target !== item.fromIndex)
            dispatch(editorActions.moveRow({ fromIndex: item.fromIndex, toIndex: target }));
        }
        return { handled: true };
      },
      collect: (monitor) => ({ isOver: monitor.isOver() && monitor.canDrop() }),
    }),
    [index],
  );
  return (
    <div
      ref={(node) => {
        drop(node);
      }}
      className={`email-canvas__gap${isOver ? " email-canvas__gap--over" : ""}`}
      data-gap-index={index}
    >
      {isOver ? (
        <span className="badge text-bg-primary">{label("drop_here", "Drop here")}</span>
      ) : (
        <button
          type="button"
          className="btn btn-link btn-sm email-canvas__add-row"
          onClick={(event) => {
            event.stopPropagation();
            dispatch(editorActions.addRow({ index, columnsLayout: "100" }));
          }}
        >
          {label("add_row", "Add Row")}
        </button>
      )}
    </div>
  );
}
