import { useRef, useState } from "react";
import { useDrag, useDrop } from "react-dnd";
import type { EmailBlock } from "../model/emailDesign";
import { useEmailDispatch, useEmailSelector } from "../store/emailDesignerStore";
import { editorActions } from "../store/editorSlice";
import { uiActions } from "../store/uiSlice";
import { useLabel } from "../editor/designerServices";
import { BlockDrawing } from "./BlockDrawing";
import { emailDragTypes, type CanvasBlockItem, type EmailDragItem } from "./dragTypes";
import { newBlockProps } from "./newBlockProps";

export type CanvasBlockProps = { block: EmailBlock; rowId: string; columnId: string; index: number };

type Side = "above" | "below";

/** A block on the canvas: selectable, draggable, and a drop target above or below itself. */
export function CanvasBlock({ block, rowId, columnId, index }: CanvasBlockProps) {
  const dispatch = useEmailDispatch();
  const label = useLabel();
  const labels = useEmailSelector((state) => state.ui.labels);
  const selected = useEmailSelector((state) => state.ui.selectedBlockId === block.id);
  const ref = useRef<HTMLDivElement>(null);
  const [side, setSide] = useState<Side>("below");

  const [{ isDragging }, drag] = useDrag<CanvasBlockItem, unknown, { isDragging: boolean }>(
    () => ({
      type: emailDragTypes.CANVAS_BLOCK,
      item: { type: "CANVAS_BLOCK", blockId: block.id, rowId, columnId, index },
      collect: (monitor) => ({ isDragging: monitor.isDragging() }),
    }),
    [block.id, rowId, columnId, index],
  );

  const sideOf = (offset: { y: number } | null): Side => {
    const box = ref.current?.getBoundingClientRect();
    if (!offset || !box) return "above";
    return offset.y < box.top + box.height / 2 ? "above" : "below";
  };

  const [{ isOver }, drop] = useDrop<EmailDragItem, unknown, { isOver: boolean }>(
    () => ({
      accept: [emailDragTypes.SIDEBAR_BLOCK, emailDragTypes.CANVAS_BLOCK],
      hover: (_item, monitor) => {
        if (monitor.isOver({ shallow: true })) setSide(sideOf(monitor.getClientOffset()));
      },
      drop: (item, monitor) => {
        if (monitor.didDrop()) return undefined;
        let target = index + (sideOf(monitor.getClientOffset()) === "below" ? 1 : 0);
        if (item.type === "SIDEBAR_BLOCK") {
          dispatch(
            editorActions.addBlock({
              rowId,
              columnId,
              blockType: item.blockType,
              index: target,
              props: newBlockProps(item.blockType, labels),
            }),
          );
        } else if (item.type === "CANVAS_BLOCK" && item.blockId !== block.id) {
          if (item.columnId === columnId && item.index < target) target -= 1;
          dispatch(
            editorActions.moveBlock({
              from: { rowId: item.rowId, colId: item.columnId, index: item.index },
              to: { rowId, colId: columnId, index: target },
            }),
          );
        }
        return { handled: true };
      },
      collect: (monitor) => ({ isOver: monitor.isOver({ shallow: true }) }),
    }),
    [index, rowId, columnId, block.id, labels],
  );

  const line = (which: Side) => `3px solid ${isOver && side === which ? "#007bff" : "transparent"}`;

  return (
    <div
      ref={(node) => {
        ref.current = node;
        drag(drop(node));
      }}
      className={`email-canvas__block${selected ? " email-canvas__block--selected" : ""}`}
      data-block-type={block.type}
      data-block-id={block.id}
      style={{ opacity: isDragging ? 0.3 : 1, borderTop: line("above"), borderBottom: line("below") }}
      onClick={(event) => {
        event.stopPropagation();
        if ((event.target as Element).closest("a")) event.preventDefault();
        dispatch(uiActions.selectBlock({ blockId: block.id, rowId, columnId, blockType: block.type }));
      }}
    >
      {selected && !isDragging ? (
        <div className="email-canvas__block-toolbar btn-group btn-group-sm">
          <span className="btn btn-primary" title={label("drag_to_move", "Drag to move")}>
            <i className="bi bi-arrows-move" aria-hidden="true" />
          </span>
          <button
            type="button"
            className="btn btn-primary"
            title={label("duplicate_block", "Duplicate block")}
            aria-label={label("duplicate_block", "Duplicate block")}
            onClick={(event) => {
              event.stopPropagation();
              dispatch(editorActions.duplicateBlock({ rowId, columnId, blockId: block.id }));
            }}
          >
            <i className="bi bi-copy" aria-hidden="true" />
          </button>
          <button
            type="button"
            className="btn btn-danger"
            title={label("delete_block", "Delete block")}
            aria-label={label("delete_block", "Delete block")}
            onClick={(event) => {
              event.stopPropagation();
              dispatch(editorActions.removeBlock({ rowId, columnId, blockId: block.id }));
              dispatch(uiActions.clearSelection());
            }}
          >
            <i className="bi bi-trash" aria-hidden="true" />
          </button>
        </div>
      ) : null}
      <div
        onMouseDown={(event) => {
          // Text edited in place: pressing inside selects text instead of starting a drag.
          if (block.type === "heading" || block.type === "text") event.stopPropagation();
        }}
        draggable={block.type === "heading" || block.type === "text" ? false : undefined}
        onDragStart={(event) => {
          if (block.type === "heading" || block.type === "text") {
            event.preventDefault();
            event.stopPropagation();
          }
        }}
      >
        <BlockDrawing
          block={block}
          label={label}
          onContentChange={(html) =>
            dispatch(
              editorActions.updateBlockProps({
                rowId,
                columnId,
                blockId: block.id,
                props: { content: html },
              }),
            )
          }
        />
      </div>
    </div>
  );
}
