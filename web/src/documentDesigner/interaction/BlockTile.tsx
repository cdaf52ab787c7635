import { useEffect } from "react";
import { useDrag } from "react-dnd";
import { getEmptyImage } from "react-dnd-html5-backend";
import { labelOr, useDesignerDispatch, useDesignerSelector } from "../canvas/designerHooks";
import { dragTypes, type SidebarBlockItem } from "./dragTypes";
import { blockTiles, staticTileIds, tileName } from "./tileCatalog";

/** A palette tile: dragged onto the canvas to place the block, or (static blocks) clicked to open its panel. */
export function BlockTile({ blockId }: { blockId: string }) {
  const dispatch = useDesignerDispatch();
  const labels = useDesignerSelector((state) => state.labels);
  const isTemplateDesigner = useDesignerSelector((state) => state.isTemplateDesigner);
  const count = useDesignerSelector(
    (state) =>
      (state.document_design.design.template.grid?.placements ?? []).filter(
        (placement) => placement.blockId === blockId && placement.status !== false,
      ).length,
  );
  const isStatic = staticTileIds.includes(blockId);
  const name = tileName(blockId, labels);
  const icon = blockTiles[blockId]?.icon ?? "bi bi-square";
  const [{ isDragging }, drag, preview] = useDrag<SidebarBlockItem, unknown, { isDragging: boolean }>(
    () => ({
      type: dragTypes.SIDEBAR_BLOCK,
      item: { blockId },
      canDrag: () => !isStatic && isTemplateDesigner,
      collect: (monitor) => ({ isDragging: monitor.isDragging() }),
    }),
    [blockId, isStatic, isTemplateDesigner],
  );
  useEffect(() => {
    // The drag chip follows the pointer instead of the browser's picture of the tile.
    preview(getEmptyImage(), { captureDraggingState: true });
  }, [preview]);
  const focus = () => dispatch({ type: "FOCUS_BLOCK_STYLE_BOX", focusBlock: blockId });
  const eye = isStatic ? (
    <button
      type="button"
      className="btn btn-link btn-sm p-0 document-design__block-tile-paint"
      aria-label={name}
      onClick={(event) => {
        event.stopPropagation();
        focus();
      }}
    >
      <i className="bi bi-eye" aria-hidden="true" />
    </button>
  ) : null;

  if (!isTemplateDesigner) {
    return (
      <div className="d-flex align-items-center gap-2 py-1 document-design__block-row">
        <i className={icon} aria-hidden="true" />
        <span className="flex-grow-1">{name}</span>
        {count > 1 ? <span className="badge text-bg-light">{`×${count}`}</span> : null}
        {eye}
      </div>
    );
  }

  const tooltip = isStatic
    ? name
    : count > 0
      ? labelOr(labels, "document_design_block_drag_add_another", "Drag to add another")
      : labelOr(labels, "document_design_block_drag_hint", "Drag onto the canvas");
  const classes = [
    "document-design__block-tile",
    isStatic && "document-design__block-tile--static",
    isDragging && "document-design__block-tile--dragging",
  ];
  return (
    <div
      ref={isStatic ? undefined : (node) => void drag(node)}
      className={classes.filter(Boolean).join(" ")}
      title={tooltip}
      data-block-id={blockId}
      role={isStatic ? "button" : undefined}
      tabIndex={isStatic ? 0 : undefined}
      onClick={isStatic ? focus : undefined}
      onKeyDown={
        isStatic
          ? (event) => {
              if (event.key === "Enter" || event.key === " ") {
                event.preventDefault();
                focus();
              }
            }
          : undefined
      }
    >
      <div className="document-design__block-tile-body">
        <i className={`${icon} document-design__block-tile-icon`} aria-hidden="true" />
        <span className="document-design__block-tile-label">{name}</span>
      </div>
      <div className="document-design__block-tile-footer">
        {/* A static tile is itself the button that shows its block, so it holds no other. */}
        {count > 0 ? <span className="document-design__block-tile-count">{`×${count}`}</span> : <span />}
      </div>
    </div>
  );
}

/** The tiles of the state's blocks, in palette order. */
export function BlockTiles({ blockIds }: { blockIds: readonly string[] }) {
  return (
    <div className="document-design__block-tiles">
      {blockIds.map((blockId) => (
        <BlockTile key={blockId} blockId={blockId} />
      ))}
    </div>
  );
}
