import type { PointerEvent as ReactPointerEvent } from "react";
import type { BlockFrameProps } from "../canvas/GridBlockFrame";
import { useDesignerDispatch } from "../canvas/designerHooks";
import { copyPlacement, duplicatePlacement, removePlacement } from "../store/designerStore";
import type { ResizeHandle } from "./frameGeometry";

type Props = {
  frame: BlockFrameProps;
  onHandlePointerDown: (handle: ResizeHandle) => (event: ReactPointerEvent) => void;
};

function HandleButton({
  title,
  icon,
  onClick,
  danger = false,
}: {
  title: string;
  icon: string;
  onClick: () => void;
  danger?: boolean;
}) {
  return (
    <button
      type="button"
      className={`action-handle${danger ? " remove-handle" : ""}`}
      title={title}
      aria-label={title}
      onClick={(event) => {
        event.stopPropagation();
        onClick();
      }}
    >
      <i className={icon} aria-hidden="true" />
    </button>
  );
}

/** The selected block's handle bar and its resize handles. */
export function FrameHandles({ frame, onHandlePointerDown }: Props) {
  const dispatch = useDesignerDispatch();
  const { cell, blockId, align, sizeUp, sizeDown } = frame;
  return (
    <>
      <div
        className="grid-block__handles action-handles"
        onPointerDown={(event) => event.stopPropagation()}
        onClick={(event) => event.stopPropagation()}
      >
        {align ? (
          <>
            <HandleButton title="Left" icon="bi bi-text-left" onClick={() => align("left")} />
            <HandleButton title="Center" icon="bi bi-text-center" onClick={() => align("center")} />
            <HandleButton title="Right" icon="bi bi-text-right" onClick={() => align("right")} />
          </>
        ) : null}
        {sizeUp && sizeDown ? (
          <>
            <HandleButton title="Size up" icon="bi bi-zoom-in" onClick={sizeUp} />
            <HandleButton title="Size down" icon="bi bi-zoom-out" onClick={sizeDown} />
          </>
        ) : null}
        <HandleButton title="Copy" icon="bi bi-clipboard" onClick={() => copyPlacement(dispatch, cell)} />
        <HandleButton
          title="Duplicate"
          icon="bi bi-copy"
          onClick={() => duplicatePlacement(dispatch, cell.id, blockId)}
        />
        <HandleButton
          title="Delete"
          icon="bi bi-trash"
          danger
          onClick={() => removePlacement(dispatch, cell.id)}
        />
      </div>
      {(["e", "s", "se"] as const).map((handle) => (
        <div
          key={handle}
          className={`grid-resize-handle grid-resize-handle--${handle}`}
          data-handle={handle}
          aria-hidden="true"
          onPointerDown={onHandlePointerDown(handle)}
        />
      ))}
    </>
  );
}
