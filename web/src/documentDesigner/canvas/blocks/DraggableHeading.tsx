import { useCallback, useContext, type CSSProperties, type ReactNode } from "react";
import { DndContext, useDrag, useDrop } from "react-dnd";
import { dragTypes } from "../../interaction/dragTypes";
import type { DesignTemplate } from "../../model/designFormat";
import { columnsAfterHeadingDrop, tableColumnRows } from "../../panels/settings/settingsModel";
import { useDesignerDispatch } from "../designerHooks";

/** A column dragged in the designer: its place in the panel's order, and its field from a heading. */
type ColumnItem = { index: number; field?: string };

type HeadingProps = {
  field: string;
  template: DesignTemplate;
  style: CSSProperties;
  className: string | undefined;
  children: ReactNode;
};

function MovableHeading({ field, template, style, className, children }: HeadingProps) {
  const dispatch = useDesignerDispatch();
  const order = tableColumnRows(template);
  const index = order.indexOf(field);
  const [, dragRef] = useDrag<ColumnItem, unknown, unknown>(
    { type: dragTypes.COLUMN, item: () => ({ index, field }) },
    [index, field],
  );
  const dropOnto = useCallback(
    (item: ColumnItem) => {
      const dragged = item.field ?? order[item.index];
      const columns = dragged === undefined ? null : columnsAfterHeadingDrop(template, dragged, field);
      if (columns) dispatch({ type: "UPDATE_DOCUMENT_DESIGN_TEMPLATE_FIELD", template: { columns } });
    },
    [dispatch, field, order, template],
  );
  const [, dropRef] = useDrop<ColumnItem>({ accept: dragTypes.COLUMN, drop: dropOnto }, [dropOnto]);
  return (
    <th
      ref={(node) => {
        dragRef(node);
        dropRef(node);
      }}
      style={{ ...style, cursor: "grab" }}
      className={className}
      data-column={field}
    >
      {children}
    </th>
  );
}

/**
 * A heading of the line table. In the designer it can be dragged onto another heading to move its
 * column there; elsewhere (the editor's live preview, without drag and drop) it is a plain cell.
 */
export function DraggableHeading(props: HeadingProps) {
  const inDesigner = useContext(DndContext).dragDropManager !== undefined;
  if (!inDesigner) {
    return (
      <th style={props.style} className={props.className} data-column={props.field}>
        {props.children}
      </th>
    );
  }
  return <MovableHeading {...props} />;
}
