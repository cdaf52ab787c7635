import type { MouseEvent, ReactNode } from "react";
import { useDrop } from "react-dnd";
import { useDesignerDispatch, useDesignerSelector } from "../canvas/designerHooks";
import { isPanelVisible } from "../model/editorModes";
import { clearFocus } from "../store/designerStore";
import { cellAtClientPoint } from "./canvasCells";
import type { CanvasMenuRequest } from "./CanvasMenu";
import { dragTypes, type SidebarBlockItem } from "./dragTypes";
import { consumeGestureClick } from "./useFrameInteraction";

/**
 * The designer's canvas area: takes palette tiles dropped on the grid, opens the canvas menu on a
 * right click and clears the selection on a click outside any block.
 */
export function CanvasDropArea({
  children,
  onMenu,
}: {
  children: ReactNode;
  onMenu: (request: CanvasMenuRequest) => void;
}) {
  const dispatch = useDesignerDispatch();
  const config = useDesignerSelector((state) => state.document_design.design.template.grid?.config);
  const isTemplateDesigner = useDesignerSelector((state) => state.isTemplateDesigner);
  const layoutVisible = useDesignerSelector((state) => isPanelVisible(state.mode, "canvasLayout"));
  const columns = config?.columns || 24;
  const rowHeight = config?.rowHeightPx || 24;
  const [{ over }, drop] = useDrop<SidebarBlockItem, unknown, { over: boolean }>(
    () => ({
      accept: dragTypes.SIDEBAR_BLOCK,
      canDrop: () => isTemplateDesigner,
      drop: (item, monitor) => {
        const point = monitor.getClientOffset();
        if (!point) return;
        const cell = cellAtClientPoint(point.x, point.y, columns, rowHeight);
        if (!cell) return;
        dispatch({ type: "PLACE_BLOCK_AT_CELL", blockId: item.blockId, col: cell.col, row: cell.row });
      },
      collect: (monitor) => ({ over: monitor.isOver() && monitor.canDrop() }),
    }),
    [columns, rowHeight, isTemplateDesigner, dispatch],
  );
  const onContextMenu = (event: MouseEvent) => {
    if (!isTemplateDesigner || !layoutVisible) return;
    event.preventDefault();
    const cell = cellAtClientPoint(event.clientX, event.clientY, columns, rowHeight);
    if (!cell) return;
    const frame = (event.target as HTMLElement).closest<HTMLElement>(".grid-block");
    const placementId = frame?.id.startsWith("grid-block-") ? frame.id.slice("grid-block-".length) : null;
    onMenu({ x: event.clientX, y: event.clientY, placementId, cell });
  };
  return (
    <div
      id="droppable"
      ref={(node) => void drop(node)}
      className={over ? "droppable--over" : undefined}
      onContextMenu={onContextMenu}
      onClick={(event) => {
        if (consumeGestureClick()) return;
        if (!(event.target as HTMLElement).closest(".grid-block")) clearFocus(dispatch);
      }}
    >
      {children}
    </div>
  );
}
