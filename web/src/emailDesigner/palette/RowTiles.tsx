import { useDrag } from "react-dnd";
import { emailDragTypes, type SidebarRowItem } from "../canvas/dragTypes";
import { columnLayouts } from "../model/emailDesign";

function RowTile({ layout, widths }: { layout: string; widths: readonly number[] }) {
  const [{ isDragging }, drag] = useDrag<SidebarRowItem, unknown, { isDragging: boolean }>(() => ({
    type: emailDragTypes.SIDEBAR_ROW,
    item: { type: "SIDEBAR_ROW", columnsLayout: layout },
    collect: (monitor) => ({ isDragging: monitor.isDragging() }),
  }));
  return (
    <div
      ref={(node) => {
        drag(node);
      }}
      className={`email-palette__tile${isDragging ? " email-palette__tile--dragging" : ""}`}
      data-row-tile={layout}
    >
      <div className="d-flex gap-1">
        {widths.map((width, index) => (
          <div key={index} className="email-palette__bar" style={{ width: `${width}%` }} />
        ))}
      </div>
      <div className="small text-secondary mt-1">{widths.map((width) => Math.round(width)).join(" / ")}</div>
    </div>
  );
}

/** One tile per row layout, to drag onto the canvas. */
export function RowTiles() {
  return (
    <div className="email-palette__grid">
      {Object.entries(columnLayouts).map(([layout, widths]) => (
        <RowTile key={layout} layout={layout} widths={widths} />
      ))}
    </div>
  );
}
