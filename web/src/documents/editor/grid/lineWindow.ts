// Which lines of a long document the table mounts: those on screen and a margin around them. The
// rest stand as two spacers of their measured (or estimated) heights, so the page keeps its
// length and scroll position while a keystroke lays out a few dozen rows instead of hundreds.

export type LineWindow = {
  /** First mounted line. */
  start: number;
  /** One past the last mounted line. */
  end: number;
  /** Height of the lines before `start`. */
  padTop: number;
  /** Height of the lines from `end` on. */
  padBottom: number;
};

export type LineWindowInput = {
  /** Each line's height, in order. */
  heights: readonly number[];
  /** Where the first line starts, relative to the top of the viewport. */
  bodyTop: number;
  viewportHeight: number;
  /** How far beyond the viewport lines are still mounted, above and below. */
  overscan: number;
  /** A line that stays mounted with its neighbours wherever it is (the one with the focus), or null. */
  keep: number | null;
};

export function lineWindow({
  heights,
  bodyTop,
  viewportHeight,
  overscan,
  keep,
}: LineWindowInput): LineWindow {
  const from = -overscan - bodyTop;
  const to = viewportHeight + overscan - bodyTop;
  let start = heights.length;
  let end = 0;
  let offset = 0;
  for (const [index, height] of heights.entries()) {
    if (offset + height >= from && offset <= to) {
      start = Math.min(start, index);
      end = index + 1;
    }
    offset += height;
  }
  if (keep !== null && keep >= 0 && keep < heights.length) {
    // With its neighbours, so that the arrows, Enter and Tab find the next line mounted.
    start = Math.min(start, Math.max(0, keep - 1));
    end = Math.max(end, Math.min(heights.length, keep + 2));
  }
  if (start >= end) {
    // Nothing near the viewport: the table is far above or below it; mount its nearest end.
    start = from >= offset ? Math.max(0, heights.length - 1) : 0;
    end = Math.min(heights.length, start + 1);
  }
  const sum = (first: number, last: number) =>
    heights.slice(first, last).reduce((total, height) => total + height, 0);
  return { start, end, padTop: sum(0, start), padBottom: sum(end, heights.length) };
}
