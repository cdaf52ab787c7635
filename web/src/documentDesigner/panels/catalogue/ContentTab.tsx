import { useMemo } from "react";
import { useDesignerSelector, useLabel } from "../panelHooks";
import { blockTiles, type BlockTile } from "./blockTiles";
import { BlockTile as PaletteBlockTile } from "../../interaction/BlockTile";

export function tileName(tile: BlockTile, label: (key: string, fallback: string) => string): string {
  return tile.labelKey ? label(tile.labelKey, tile.name) : tile.name;
}

/** One palette tile: the designer's draggable tile, with its name, count and hint. */
export function PaletteTile({ tile }: { tile: BlockTile }) {
  return <PaletteBlockTile blockId={tile.blockId} />;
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
