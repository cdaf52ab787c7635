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

/** The cell under a point of the window on the designer's canvas, or null when there is no canvas. */
export function cellAtClientPoint(
  clientX: number,
  clientY: number,
  columns: number,
  designRowHeight: number,
): Cell | null {
  const box = document.getElementById("invoice-box");
  if (!box) return null;
  const rect = box.getBoundingClientRect();
  const width = box.clientWidth || rect.width;
  const rowHeight = rowHeightOnScreen(width, columns, designRowHeight);
  const tops = [...box.querySelectorAll<HTMLElement>(":scope > .doc-page-sheet")].map(
    (sheet) => sheet.offsetTop,
  );
  return cellFromCanvasPoint(
    { x: clientX - rect.left, y: clientY - rect.top },
    width,
    tops,
    rowHeight,
    columns,
  );
}
