import { useDragLayer } from "react-dnd";
import { dragTypes, type SidebarBlockItem } from "./dragTypes";
import { dragChipIcon, spelledOutBlockId } from "./tileCatalog";

/** While a palette tile is dragged, a chip naming the block follows the pointer. */
export function DragChip() {
  const { item, itemType, offset, isDragging } = useDragLayer((monitor) => ({
    item: monitor.getItem<SidebarBlockItem | null>(),
    itemType: monitor.getItemType(),
    offset: monitor.getClientOffset(),
    isDragging: monitor.isDragging(),
  }));
  if (!isDragging || itemType !== dragTypes.SIDEBAR_BLOCK || !item?.blockId || !offset) return null;
  return (
    <div className="doc-editor__drag-layer">
      <div
        className="doc-editor__drag-chip"
        style={{ transform: `translate(${offset.x + 12}px, ${offset.y + 12}px)` }}
      >
        <i className={dragChipIcon(item.blockId)} aria-hidden="true" />
        <span>{spelledOutBlockId(item.blockId)}</span>
      </div>
    </div>
  );
}
