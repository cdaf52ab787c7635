import type { GridPlacement } from "../model/designFormat";
import { isCellRangeOccupied, isEnabled, pushDownToFit, type Rect } from "../geometry/placements";

/** How far the pointer must travel along one axis before a press becomes a move. */
export const moveThresholdPx = 4;

export type ResizeHandle = "e" | "s" | "se";

export function passedThreshold(dx: number, dy: number): boolean {
  return Math.abs(dx) >= moveThresholdPx || Math.abs(dy) >= moveThresholdPx;
}

/**
 * The cell a moved block lands on, kept inside the grid. The pointer's travel (dx, dy) is in
 * window pixels, the cell sizes in the canvas's layout; `scale` is how much smaller the canvas
 * is drawn than laid out.
 */
export function moveTarget(
  start: Rect,
  dx: number,
  dy: number,
  cellWidth: number,
  rowHeight: number,
  columns: number,
  scale = 1,
): { col: number; row: number } {
  const cols = columns || 24;
  const col = start.col + Math.round(dx / scale / cellWidth);
  return {
    col: Math.min(Math.max(1, col), Math.max(1, cols - start.colSpan + 1)),
    row: Math.max(1, start.row + Math.round(dy / scale / rowHeight)),
  };
}

/** The size a block takes while one of its handles is dragged; units as for `moveTarget`. */
export function resizeTarget(
  start: Rect,
  handle: ResizeHandle,
  dx: number,
  dy: number,
  cellWidth: number,
  rowHeight: number,
  columns: number,
  scale = 1,
): { colSpan: number; rowSpan: number } {
  const cols = columns || 24;
  const colSpan =
    handle === "s"
      ? start.colSpan
      : Math.min(Math.max(1, start.colSpan + Math.round(dx / scale / cellWidth)), cols - start.col + 1);
  const rowSpan =
    handle === "e" ? start.rowSpan : Math.max(1, start.rowSpan + Math.round(dy / scale / rowHeight));
  return { colSpan, rowSpan };
}

/** Whether a block may take this rectangle by moving: no other enabled block there. */
export function moveIsValid(placements: readonly GridPlacement[], rect: Rect, id: string): boolean {
  return !isCellRangeOccupied(placements, rect, id);
}

/** Whether a block may take this size: free, or the blocks below can be pushed down to make room. */
export function resizeIsValid(placements: readonly GridPlacement[], rect: Rect, id: string): boolean {
  return !isCellRangeOccupied(placements, rect, id) || pushDownToFit(placements, rect, id) !== null;
}

/** The rows the other blocks take while a resize pushes them down, for the preview. */
export function pushedRows(
  placements: readonly GridPlacement[],
  rect: Rect,
  id: string,
): Map<string, number> {
  const moved = new Map<string, number>();
  if (!isCellRangeOccupied(placements, rect, id)) return moved;
  const pushed = pushDownToFit(placements, rect, id);
  if (!pushed) return moved;
  pushed.forEach((placement, index) => {
    if (placement.row !== placements[index]?.row) moved.set(placement.id, placement.row);
  });
  return moved;
}

/** The grid lines a moving rectangle shares with the other blocks' edges. */
export function alignmentGuides(
  rect: Rect,
  placements: readonly GridPlacement[],
  id: string,
): { vertical: number[]; horizontal: number[] } {
  const vertical = new Set<number>();
  const horizontal = new Set<number>();
  const ownV = [rect.col, rect.col + rect.colSpan];
  const ownH = [rect.row, rect.row + rect.rowSpan];
  for (const other of placements) {
    if (other.id === id || !isEnabled(other)) continue;
    const otherV = [other.col, other.col + other.colSpan];
    const otherH = [other.row, other.row + other.rowSpan];
    for (const edge of ownV) if (otherV.includes(edge)) vertical.add(edge);
    for (const edge of ownH) if (otherH.includes(edge)) horizontal.add(edge);
  }
  return { vertical: [...vertical].sort((a, b) => a - b), horizontal: [...horizontal].sort((a, b) => a - b) };
}
