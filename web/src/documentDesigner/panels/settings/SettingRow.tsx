import { useId, useRef, type ReactNode } from "react";
import { useDrag, useDrop } from "react-dnd";
import { DesignSwitch } from "../controls/DesignSwitch";

export type RowDrag = {
  type: "COLUMN" | "INFO";
  index: number;
  /** Called while a dragged row passes the middle of this one. */
  onMove: (from: number, to: number) => void;
};

type DragItem = { index: number };

function DraggableRow({
  drag,
  className,
  children,
}: {
  drag: RowDrag;
  className: string;
  children: (handle: ReactNode) => ReactNode;
}) {
  const rowNode = useRef<HTMLDivElement | null>(null);
  const [, dragRef] = useDrag<DragItem, unknown, unknown>(
    { type: drag.type, item: () => ({ index: drag.index }) },
    [drag.index],
  );
  const [, dropRef] = useDrop<DragItem>(
    {
      accept: drag.type,
      hover: (item, monitor) => {
        const box = rowNode.current?.getBoundingClientRect();
        const pointer = monitor.getClientOffset();
        if (!box || !pointer || item.index === drag.index) return;
        const middle = box.top + box.height / 2;
        if (item.index < drag.index && pointer.y < middle) return;
        if (item.index > drag.index && pointer.y > middle) return;
        drag.onMove(item.index, drag.index);
        item.index = drag.index;
      },
    },
    [drag.index, drag.onMove],
  );
  const handle = (
    <span
      ref={(node) => {
        dragRef(node);
      }}
      className="doc-editor__drag-handle"
      aria-hidden="true"
    >
      <i className="bi bi-grip-vertical" />
    </span>
  );
  return (
    <div
      className={className}
      ref={(node) => {
        rowNode.current = node;
        dropRef(node);
      }}
    >
      {children(handle)}
    </div>
  );
}

export type SettingRowProps = {
  checked: boolean;
  onToggle: (on: boolean) => void;
  disabled?: boolean;
  caption: ReactNode;
  /** Chips and action icons, faint until the row is hovered. */
  actions?: ReactNode;
  drag?: RowDrag | null;
  nested?: boolean;
};

/** One setting: a switch, its caption and, at the right, its chips and actions. */
export function SettingRow({ checked, onToggle, disabled, caption, actions, drag, nested }: SettingRowProps) {
  const id = useId();
  const className = `doc-editor__column-row${nested ? " doc-editor__column-row--nested" : ""}`;
  const body = (handle: ReactNode) => (
    <>
      {handle}
      <DesignSwitch id={id} checked={checked} onChange={onToggle} disabled={disabled} />
      <label htmlFor={id} className="doc-editor__column-caption small mb-0">
        {caption}
      </label>
      <span className="doc-editor__column-actions">{actions}</span>
    </>
  );
  if (drag)
    return (
      <DraggableRow drag={drag} className={className}>
        {body}
      </DraggableRow>
    );
  return <div className={className}>{body(null)}</div>;
}

export function IconAction({ icon, title, onClick }: { icon: string; title: string; onClick: () => void }) {
  return (
    <button
      type="button"
      className="btn btn-link btn-sm p-0 doc-editor__row-action"
      title={title}
      aria-label={title}
      onClick={onClick}
    >
      <i className={`bi ${icon}`} aria-hidden="true" />
    </button>
  );
}
