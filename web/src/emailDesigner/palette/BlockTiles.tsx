import { useDrag } from "react-dnd";
import { emailDragTypes, type SidebarBlockItem } from "../canvas/dragTypes";
import { useLabel } from "../editor/designerServices";
import { emailBlockTypes, type EmailBlockTypeInfo } from "../model/emailDesign";

function BlockTile({ info, name }: { info: EmailBlockTypeInfo; name: string }) {
  const [{ isDragging }, drag] = useDrag<SidebarBlockItem, unknown, { isDragging: boolean }>(() => ({
    type: emailDragTypes.SIDEBAR_BLOCK,
    item: { type: "SIDEBAR_BLOCK", blockType: info.type },
    collect: (monitor) => ({ isDragging: monitor.isDragging() }),
  }));
  return (
    <div
      ref={(node) => {
        drag(node);
      }}
      className={`email-palette__tile text-center${isDragging ? " email-palette__tile--dragging" : ""}`}
      data-block-tile={info.type}
    >
      <i className={`bi ${info.icon} fs-5`} aria-hidden="true" />
      <div className="small">{name}</div>
    </div>
  );
}

/** One tile per block type offered in the palette. */
export function BlockTiles() {
  const label = useLabel();
  return (
    <div className="email-palette__grid">
      {emailBlockTypes
        .filter((info) => info.inPalette)
        .map((info) => (
          <BlockTile key={info.type} info={info} name={label(`block_${info.type}`, info.name)} />
        ))}
    </div>
  );
}
