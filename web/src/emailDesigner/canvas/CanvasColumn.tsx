import { useDrop } from "react-dnd";
import type { EmailColumn } from "../model/emailDesign";
import { useEmailDispatch, useEmailSelector } from "../store/emailDesignerStore";
import { editorActions } from "../store/editorSlice";
import { useLabel } from "../editor/designerServices";
import { CanvasBlock } from "./CanvasBlock";
import { emailDragTypes, type EmailDragItem } from "./dragTypes";
import { newBlockProps } from "./newBlockProps";

export type CanvasColumnProps = { column: EmailColumn; rowId: string; stacked: boolean };

/** A column of a row: its blocks, and a drop target for blocks at its end. */
export function CanvasColumn({ column, rowId, stacked }: CanvasColumnProps) {
  const dispatch = useEmailDispatch();
  const label = useLabel();
  const labels = useEmailSelector((state) => state.ui.labels);
  const [{ isOver }, drop] = useDrop<EmailDragItem, unknown, { isOver: boolean }>(
    () => ({
      accept: [emailDragTypes.SIDEBAR_BLOCK, emailDragTypes.CANVAS_BLOCK],
      drop: (item, monitor) => {
        if (monitor.didDrop()) return undefined;
        if (item.type === "SIDEBAR_BLOCK") {
          dispatch(
            editorActions.addBlock({
              rowId,
              columnId: column.id,
              blockType: item.blockType,
              props: newBlockProps(item.blockType, labels),
            }),
          );
        } else if (item.type === "CANVAS_BLOCK") {
          const target = column.blocks.length - (item.columnId === column.id ? 1 : 0);
          dispatch(
            editorActions.moveBlock({
              from: { rowId: item.rowId, colId: item.columnId, index: item.index },
              to: { rowId, colId: column.id, index: target },
            }),
          );
        }
        return { handled: true };
      },
      collect: (monitor) => ({ isOver: monitor.isOver({ shallow: true }) && monitor.canDrop() }),
    }),
    [rowId, column.id, column.blocks.length, labels],
  );
  return (
    <div
      ref={(node) => {
        drop(node);
      }}
      className={`email-canvas__column${isOver ? " email-editor__column--drop-target" : ""}`}
      data-column-id={column.id}
      style={{ width: stacked ? "100%" : `${column.width}%` }}
    >
      {column.blocks.map((block, index) => (
        <CanvasBlock key={block.id} block={block} rowId={rowId} columnId={column.id} index={index} />
      ))}
      {column.blocks.length === 0 ? (
        <div className="email-canvas__column-empty">
          {isOver ? (
            <span className="badge text-bg-primary">{label("drop_here", "Drop here")}</span>
          ) : (
            label("drop_blocks_here", "Drop blocks here")
          )}
        </div>
      ) : null}
    </div>
  );
}
