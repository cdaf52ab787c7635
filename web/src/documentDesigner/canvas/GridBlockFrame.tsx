import type { CSSProperties, ReactNode } from "react";
import type { DesignTemplate, GridPlacement, StyleBag } from "../model/designFormat";
import { isPanelVisible } from "../model/editorModes";
import { boxStyleKeys, isStyleKey, splitStyle } from "../store/styleKeys";
import { focusPlacement } from "../store/designerStore";
import { FrameHandles } from "../interaction/FrameHandles";
import { useFrameInteraction } from "../interaction/useFrameInteraction";
import { useDesignerDispatch, useDesignerSelector } from "./designerHooks";

export type BlockFrameProps = {
  blockId: string;
  cell: GridPlacement;
  template: DesignTemplate;
  isTemplateDesigner: boolean;
  pageOffset: number;
  /** False: the block is never dragged. */
  drag?: boolean;
  /** The block offers left, centre and right alignment. */
  align?: (side: "left" | "center" | "right") => void;
  sizeUp?: () => void;
  sizeDown?: () => void;
};

function px(value: unknown, fallback: number): string {
  if (typeof value === "number") return `${value}px`;
  if (typeof value === "string" && value.trim() !== "")
    return /^\d+(\.\d+)?$/.test(value.trim()) ? `${value.trim()}px` : value;
  return `${fallback}px`;
}

/** The style a block's frame takes: global style, the placement's own, then the shown type's. */
export function frameStyle(
  template: DesignTemplate,
  cell: GridPlacement,
  typeStyle: StyleBag | undefined,
  pageOffset: number,
): CSSProperties {
  const global = Object.fromEntries(
    Object.entries(template.baseStyle ?? {}).filter(
      ([key]) => isStyleKey(key) && !(boxStyleKeys as readonly string[]).includes(key),
    ),
  );
  const merged: StyleBag = { ...global, ...splitStyle(cell.style).style, ...splitStyle(typeStyle).style };
  const style: Record<string, unknown> = {};
  for (const [key, value] of Object.entries(merged)) {
    if (value !== null && value !== undefined && value !== false) style[key] = value;
  }
  style.gridColumn = `${cell.col || 1} / span ${cell.colSpan || 24}`;
  style.gridRow = `${cell.row || 1} / span ${cell.rowSpan || 1}`;
  style.fontSize = px(merged.fontSize, 14);
  for (const side of ["Top", "Right", "Bottom", "Left"]) {
    style[`padding${side}`] = px(merged[`padding${side}`] ?? merged.padding, 0);
  }
  delete style.padding;
  if (pageOffset) style.transform = `translateY(${pageOffset}px)`;
  if (merged.borderColor && !merged.border) {
    style.border = `${px(merged.borderWidth, 1)} ${typeof merged.borderStyle === "string" ? merged.borderStyle : "solid"} ${String(merged.borderColor)}`;
  }
  return style as CSSProperties;
}

/**
 * The frame every block is drawn in. In the designer it selects, moves and resizes the block and
 * carries its handle bar; on the read-only canvas it draws the block and reacts to nothing.
 */
export function GridBlockFrame({ frame, children }: { frame: BlockFrameProps; children: ReactNode }) {
  const { blockId, cell, template, pageOffset, isTemplateDesigner } = frame;
  const dispatch = useDesignerDispatch();
  const activeType = useDesignerSelector((state) => state.activeDocumentType);
  const readOnly = useDesignerSelector((state) => state.readOnly === true);
  const focusBlock = useDesignerSelector((state) => state.focusBlock);
  const focusPlacementId = useDesignerSelector((state) => state.focusPlacementId);
  const layoutVisible = useDesignerSelector((state) => isPanelVisible(state.mode, "canvasLayout"));
  const typeStyle = activeType ? template.overrides?.[activeType]?.blocks?.[blockId]?.style : undefined;
  const selected = !readOnly && focusBlock === blockId && focusPlacementId === cell.id;
  const draggable = !readOnly && isTemplateDesigner && frame.drag !== false && layoutVisible;
  const controls = !readOnly && selected && isTemplateDesigner && layoutVisible;
  const config = template.grid?.config ?? {};
  const { preview, onFramePointerDown, onFrameMouseDown, onHandlePointerDown } = useFrameInteraction({
    cell,
    blockId,
    placements: template.grid?.placements ?? [],
    columns: config.columns || 24,
    designRowHeight: config.rowHeightPx || 24,
    draggable,
    resizable: controls,
    dispatch,
  });
  const isSample = cell.content?._sample === true;
  const classes = [
    "grid-block",
    "block-content",
    selected && "block-content--selected",
    draggable && "grid-block--draggable",
    isSample && "grid-block--sample",
    preview?.dragging && "grid-block--dragging",
    preview?.invalid && "grid-block--invalid",
  ];
  const shown = preview ? { ...cell, ...preview.rect } : cell;
  return (
    <div
      id={`grid-block-${cell.id}`}
      className={classes.filter(Boolean).join(" ")}
      data-block-id={blockId}
      style={frameStyle(template, shown, typeStyle, pageOffset)}
      onPointerDown={draggable ? onFramePointerDown : undefined}
      onMouseDown={draggable ? onFrameMouseDown : undefined}
      onClick={
        !readOnly && !draggable && !selected ? () => focusPlacement(dispatch, cell.id, blockId) : undefined
      }
    >
      <div className="grid-block__content">{children}</div>
      {controls ? <FrameHandles frame={frame} onHandlePointerDown={onHandlePointerDown} /> : null}
    </div>
  );
}
