// Which rows of a long table are drawn: those in view and a margin around them; the rest are
// stood in for by two spacer rows of their height, so the page scrolls as if all were there.

/** Pages of this many rows or fewer are drawn whole. */
export const rowWindowThreshold = 60;
/** Rows drawn beyond each edge of the view, and the step the window moves by. */
export const rowWindowMargin = 20;
/** A row's height before one has been measured (a one-line row of the list table). */
export const estimatedRowHeight = 41;

export type RowWindow = { start: number; end: number };

export type RowWindowInput = {
  count: number;
  rowHeight: number;
  /** Where the view begins and ends, in pixels from the top of the first row (may be negative). */
  viewTop: number;
  viewBottom: number;
};

export type Band = { top: number; bottom: number };

/**
 * Where the view of a table body begins and ends, from the body's top: the window's band, cut by
 * each box around the body that clips what overflows it. A box that only scrolls sideways is as
 * tall as its content and cuts nothing.
 */
export function viewOfBody(bodyTop: number, windowHeight: number, clips: readonly Band[]) {
  let top = 0;
  let bottom = windowHeight;
  for (const clip of clips) {
    top = Math.max(top, clip.top);
    bottom = Math.min(bottom, clip.bottom);
  }
  return { viewTop: top - bodyTop, viewBottom: Math.max(top, bottom) - bodyTop };
}

const floorTo = (value: number, step: number) => Math.floor(value / step) * step;
const ceilTo = (value: number, step: number) => Math.ceil(value / step) * step;

/**
 * The rows to draw for a view: every row for a short page, else the rows in view and a margin,
 * with both edges on a multiple of the margin so that scrolling a little draws nothing new.
 */
export function rowWindow({ count, rowHeight, viewTop, viewBottom }: RowWindowInput): RowWindow {
  if (count <= rowWindowThreshold) return { start: 0, end: count };
  const height = rowHeight > 0 ? rowHeight : estimatedRowHeight;
  const first = Math.max(0, Math.floor(viewTop / height));
  const last = Math.max(first, Math.ceil(viewBottom / height));
  const start = Math.min(Math.max(0, floorTo(first - rowWindowMargin, rowWindowMargin)), count);
  const end = Math.min(
    count,
    Math.max(start + rowWindowMargin, ceilTo(last + rowWindowMargin, rowWindowMargin)),
  );
  return { start: Math.min(start, Math.max(0, end - rowWindowMargin)), end };
}
