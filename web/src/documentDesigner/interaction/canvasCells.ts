import { pageGapPx, rowHeightOnScreen } from "../geometry/pageGeometry";
import { pointToCell, type Cell } from "../geometry/placements";

/**
 * The grid cell under a point of the canvas (x, y relative to its top left corner): the page is
 * the last one whose top lies at or above y, and the gaps drawn between pages are left out.
 */
export function cellFromCanvasPoint(
  point: { x: number; y: number },
  width: number,
  pageTops: readonly number[],
  rowHeight: number,
  columns: number,
): Cell {
  let page = 0;
  pageTops.forEach((top, index) => {
    if (top <= point.y) page = index;
  });
  const gap = pageGapPx(rowHeight);
  const cell = pointToCell(
    { left: 0, top: 0, width },
    { x: point.x, y: point.y - gap * page },
    rowHeight,
    columns,
  );
  return { col: Math.min(Math.max(1, cell.col), columns), row: Math.max(1, cell.row) };
}

/**
 * How much smaller than its laid-out width the canvas is drawn (1 when not scaled): the page is
 * laid out at a readable width and drawn scaled down to fit a narrow column.
 */
export function drawnScale(drawnWidth: number, layoutWidth: number): number {
  return drawnWidth > 0 && layoutWidth > 0 ? drawnWidth / layoutWidth : 1;
}

/** A point of the window as a point of the canvas's own layout (its top left corner is 0, 0). */
export function canvasPointFromClient(
  client: { x: number; y: number },
  drawn: { left: number; top: number; width: number },
  layoutWidth: number,
): { x: number; y: number } {
  const scale = drawnScale(drawn.width, layoutWidth);
  return { x: (client.x - drawn.left) / scale, y: (client.y - drawn.top) / scale };
}

/** The designer's canvas element, where the grid is laid out. */
export function canvasBox(): HTMLElement | null {
  return document.getElementById("invoice-box");
}

/** How much smaller than laid out the designer's canvas is drawn now. */
export function canvasScale(box: HTMLElement): number {
  return drawnScale(box.getBoundingClientRect().width, box.offsetWidth);
}

/** The cell under a point of the window on the designer's canvas, or null when there is no canvas. */
export function cellAtClientPoint(
  clientX: number,
  clientY: number,
  columns: number,
  designRowHeight: number,
): Cell | null {
  const box = canvasBox();
  if (!box) return null;
  const rect = box.getBoundingClientRect();
  const width = box.offsetWidth || rect.width;
  const rowHeight = rowHeightOnScreen(width, columns, designRowHeight);
  const tops = [...box.querySelectorAll<HTMLElement>(":scope > .doc-page-sheet")].map(
    (sheet) => sheet.offsetTop,
  );
  return cellFromCanvasPoint(
    canvasPointFromClient({ x: clientX, y: clientY }, rect, width),
    width,
    tops,
    rowHeight,
    columns,
  );
}
