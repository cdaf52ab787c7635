import { useMemo } from "react";
import { useDesignerDispatch, useDesignerSelector, useLabel } from "../panelHooks";
import { blockTiles, type BlockTile } from "./blockTiles";
import { TileSlot } from "./TileSlot";

const staticBlocks = new Set(["taxNotice", "backgroundImage"]);

export function tileName(tile: BlockTile, label: (key: string, fallback: string) => string): string {
  return tile.labelKey ? label(tile.labelKey, tile.name) : tile.name;
}

/** One palette tile with its name, count and hint. */
export function PaletteTile({ tile }: { tile: BlockTile }) {
  const dispatch = useDesignerDispatch();
  const label = useLabel();
  const count = useDesignerSelector(
    (state) =>
      (state.document_design.design.template.grid?.placements ?? []).filter((p) => p.blockId === tile.blockId)
        .length,
  );
  const name = tileName(tile, label);
  const isStatic = staticBlocks.has(tile.blockId);
  const tooltip = isStatic
    ? name
    : count > 0
      ? label("document_design_block_drag_add_another", "Drag to add another")
      : label("document_design_block_drag_hint", "Drag onto the canvas");
  return (
    <TileSlot
      blockId={tile.blockId}
      label={name}
      icon={tile.icon}
      count={count}
      tooltip={tooltip}
      isStatic={isStatic}
      onSelect={() => dispatch({ type: "FOCUS_BLOCK_STYLE_BOX", focusBlock: tile.blockId })}
    />
  );
}

/** The "Content" tab: the palette of blocks. */
export function ContentTab() {
  const label = useLabel();
  const blocks = useDesignerSelector((state) => state.blocks);
  const tiles = useMemo(() => {
    const byId = new Map(blockTiles.map((tile) => [tile.blockId, tile]));
    return blocks.map((id) => byId.get(id)).filter((tile): tile is BlockTile => tile !== undefined);
  }, [blocks]);
  return (
    <section className="doc-editor__palette">
      <h6 className="doc-editor__section-title">{label("blocks", "Blocks")}</h6>
      <div className="document-design__block-tiles">
        {tiles.map((tile) => (
          <PaletteTile key={tile.blockId} tile={tile} />
        ))}
      </div>
    </section>
  );
}
