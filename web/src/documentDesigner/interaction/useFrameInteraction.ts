import {
  useCallback,
  useEffect,
  useLayoutEffect,
  useRef,
  useState,
  type MouseEvent as ReactMouseEvent,
  type PointerEvent as ReactPointerEvent,
} from "react";
import type { GridPlacement } from "../model/designFormat";
import { rowHeightOnScreen } from "../geometry/pageGeometry";
import type { Rect } from "../geometry/placements";
import { focusPlacement } from "../store/designerStore";
import type { DesignerAction } from "../store/designerActions";
import { canvasBox, canvasScale } from "./canvasCells";
import {
  alignmentGuides,
  moveIsValid,
  moveTarget,
  passedThreshold,
  pushedRows,
  resizeIsValid,
  resizeTarget,
  type ResizeHandle,
} from "./frameGeometry";

type Gesture = {
  kind: "move" | ResizeHandle;
  startX: number;
  startY: number;
  cellWidth: number;
  rowHeight: number;
  /** How much smaller than laid out the canvas is drawn. */
  scale: number;
  start: Rect;
  started: boolean;
  shown: boolean;
  target: Rect;
  invalid: boolean;
};

type Options = {
  cell: GridPlacement;
  blockId: string;
  placements: readonly GridPlacement[];
  columns: number;
  designRowHeight: number;
  draggable: boolean;
  resizable: boolean;
  dispatch: (action: DesignerAction) => void;
};

function rectOf(cell: GridPlacement): Rect {
  return { col: cell.col || 1, row: cell.row || 1, colSpan: cell.colSpan || 24, rowSpan: cell.rowSpan || 1 };
}

function drawGuides(rect: Rect | null, placements: readonly GridPlacement[], id: string, g: Gesture): void {
  const box = canvasBox();
  if (!box) return;
  let layer = box.querySelector<HTMLElement>(":scope > .grid-align-guides");
  if (rect === null) {
    layer?.remove();
    return;
  }
  if (!layer) {
    layer = document.createElement("div");
    layer.className = "grid-align-guides";
    box.append(layer);
  }
  const { vertical, horizontal } = alignmentGuides(rect, placements, id);
  const lines: HTMLElement[] = [];
  for (const edge of vertical) {
    const line = document.createElement("div");
    line.className = "grid-align-guide grid-align-guide--v";
    line.style.left = `${(edge - 1) * g.cellWidth}px`;
    lines.push(line);
  }
  for (const edge of horizontal) {
    const line = document.createElement("div");
    line.className = "grid-align-guide grid-align-guide--h";
    line.style.top = `${(edge - 1) * g.rowHeight}px`;
    lines.push(line);
  }
  layer.replaceChildren(...lines);
}

/** Shows where the blocks below would go while a resize pushes them down; none restores them. */
function previewPushed(moved: Map<string, number>, placements: readonly GridPlacement[]): void {
  for (const placement of placements) {
    const element = document.getElementById(`grid-block-${placement.id}`);
    if (!element) continue;
    const row = moved.get(placement.id);
    element.classList.toggle("grid-block--pushed", row !== undefined);
    element.style.gridRow = `${row ?? placement.row} / span ${placement.rowSpan || 1}`;
  }
}

let gestureJustEnded = false;

/**
 * Whether the latest mouse press came without its pointer press. After a tile is dragged from the
 * palette and dropped, the desktop window's engine never saw the button go up (the drag took the
 * release) and so sends the next press as a mouse press only; the frames take that press as the
 * pointer press it stands for.
 */
let pressWithoutPointer = false;
let pointerPressSeen = false;
let watchingPresses = false;

function watchPresses(): void {
  if (watchingPresses || typeof window === "undefined") return;
  watchingPresses = true;
  window.addEventListener(
    "pointerdown",
    () => {
      pointerPressSeen = true;
    },
    true,
  );
  window.addEventListener(
    "mousedown",
    () => {
      pressWithoutPointer = !pointerPressSeen;
      pointerPressSeen = false;
    },
    true,
  );
}

/**
 * Whether a click is the end of a move or resize (its press and release fell on different
 * elements, so the click lands on the canvas): such a click keeps the selection.
 */
export function consumeGestureClick(): boolean {
  const ended = gestureJustEnded;
  gestureJustEnded = false;
  return ended;
}

/** Moving a block by pointer and resizing it from its handles; the store hears only of the result. */
export function useFrameInteraction({
  cell,
  blockId,
  placements,
  columns,
  designRowHeight,
  draggable,
  resizable,
  dispatch,
}: Options) {
  const [preview, setPreview] = useState<{ rect: Rect; invalid: boolean; dragging: boolean } | null>(null);
  const gesture = useRef<Gesture | null>(null);
  const cleanup = useRef<(() => void) | null>(null);
  const latest = useRef({ cell, placements, columns });
  useLayoutEffect(() => {
    latest.current = { cell, placements, columns };
  });

  useEffect(() => {
    watchPresses();
    return () => cleanup.current?.();
  }, []);

  const begin = useCallback(
    (event: { button: number; clientX: number; clientY: number }, kind: Gesture["kind"]) => {
      if (event.button !== 0) return;
      const box = canvasBox();
      const cols = latest.current.columns || 24;
      const width = box?.offsetWidth ?? 0;
      const start = rectOf(latest.current.cell);
      gesture.current = {
        kind,
        startX: event.clientX,
        startY: event.clientY,
        cellWidth: width > 0 ? width / cols : 28,
        rowHeight: box ? rowHeightOnScreen(width, cols, designRowHeight) : designRowHeight,
        scale: box ? canvasScale(box) : 1,
        start,
        started: false,
        shown: false,
        target: start,
        invalid: false,
      };
      const onMove = (move: PointerEvent) => {
        const g = gesture.current;
        if (!g) return;
        const dx = move.clientX - g.startX;
        const dy = move.clientY - g.startY;
        if (!g.started) {
          if (g.kind === "move" && !passedThreshold(dx, dy)) return;
          g.started = true;
        }
        const { placements: all, cell: own } = latest.current;
        let target: Rect;
        let invalid: boolean;
        if (g.kind === "move") {
          target = { ...g.start, ...moveTarget(g.start, dx, dy, g.cellWidth, g.rowHeight, cols, g.scale) };
          invalid = !moveIsValid(all, target, own.id);
        } else {
          target = {
            ...g.start,
            ...resizeTarget(g.start, g.kind, dx, dy, g.cellWidth, g.rowHeight, cols, g.scale),
          };
          invalid = !resizeIsValid(all, target, own.id);
          previewPushed(invalid ? new Map() : pushedRows(all, target, own.id), all);
        }
        const changed =
          target.col !== g.target.col ||
          target.row !== g.target.row ||
          target.colSpan !== g.target.colSpan ||
          target.rowSpan !== g.target.rowSpan;
        g.target = target;
        g.invalid = invalid;
        if (changed || !g.shown) {
          g.shown = true;
          setPreview({ rect: target, invalid, dragging: g.kind === "move" });
          drawGuides(target, all, own.id, g);
        }
      };
      const finish = () => {
        const g = gesture.current;
        cleanup.current?.();
        if (!g) return;
        const { cell: own, placements: all } = latest.current;
        drawGuides(null, all, own.id, g);
        if (g.kind !== "move") previewPushed(new Map(), all);
        setPreview(null);
        gesture.current = null;
        if (g.started) {
          gestureJustEnded = true;
          setTimeout(() => {
            gestureJustEnded = false;
          }, 0);
        }
        if (!g.started || g.invalid) return;
        const { target, start } = g;
        if (g.kind === "move") {
          if (target.col !== start.col || target.row !== start.row) {
            dispatch({ type: "MOVE_BLOCK", id: own.id, col: target.col, row: target.row });
          }
        } else if (target.colSpan !== start.colSpan || target.rowSpan !== start.rowSpan) {
          dispatch({ type: "RESIZE_BLOCK", id: own.id, colSpan: target.colSpan, rowSpan: target.rowSpan });
        }
      };
      const onKey = (key: KeyboardEvent) => {
        if (key.key !== "Escape" || !gesture.current) return;
        gesture.current.invalid = true;
        finish();
      };
      window.addEventListener("pointermove", onMove);
      window.addEventListener("pointerup", finish);
      window.addEventListener("pointercancel", finish);
      window.addEventListener("keydown", onKey, true);
      cleanup.current = () => {
        window.removeEventListener("pointermove", onMove);
        window.removeEventListener("pointerup", finish);
        window.removeEventListener("pointercancel", finish);
        window.removeEventListener("keydown", onKey, true);
        cleanup.current = null;
      };
    },
    [designRowHeight, dispatch],
  );

  const onFramePointerDown = (event: ReactPointerEvent) => {
    if (!draggable || event.button !== 0) return;
    focusPlacement(dispatch, cell.id, blockId);
    begin(event, "move");
  };
  /** A press on the block's content that came without its pointer press (see above). */
  const onFrameMouseDown = (event: ReactMouseEvent) => {
    if (!draggable || event.button !== 0 || !pressWithoutPointer || gesture.current) return;
    if (!(event.target as Element).closest(".grid-block__content")) return;
    pressWithoutPointer = false;
    focusPlacement(dispatch, cell.id, blockId);
    begin(event, "move");
  };
  const onHandlePointerDown = (handle: ResizeHandle) => (event: ReactPointerEvent) => {
    event.stopPropagation();
    if (!resizable || event.button !== 0) return;
    event.preventDefault();
    begin(event, handle);
  };
  return { preview, onFramePointerDown, onFrameMouseDown, onHandlePointerDown };
}
