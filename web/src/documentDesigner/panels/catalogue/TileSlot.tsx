export type TileSlotProps = {
  blockId: string;
  label: string;
  icon: string;
  /** How many placements of the block exist. */
  count: number;
  tooltip: string;
  /** A tile that is not dragged onto the grid (the tax notice, the page background). */
  isStatic: boolean;
  onSelect: () => void;
};

/** Where a palette tile goes; the designer page's draggable tile takes these same properties. */
export function TileSlot({ blockId, label, icon, count, tooltip, isStatic, onSelect }: TileSlotProps) {
  return (
    <button
      type="button"
      className={`document-design__block-tile${isStatic ? " document-design__block-tile--static" : ""}`}
      data-block-id={blockId}
      title={tooltip}
      onClick={isStatic ? onSelect : undefined}
    >
      <i className={icon} aria-hidden="true" />
      <span className="document-design__block-tile-name">{label}</span>
      {count > 0 && (
        <span className="badge text-bg-secondary document-design__block-tile-count">×{count}</span>
      )}
      {isStatic && <i className="bi bi-eye ms-auto" aria-hidden="true" />}
    </button>
  );
}
