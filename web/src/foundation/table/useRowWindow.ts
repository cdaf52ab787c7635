import { useLayoutEffect, useRef, useState, type KeyboardEvent, type RefObject } from "react";
import { flushSync } from "react-dom";
import {
  estimatedRowHeight,
  rowWindow,
  rowWindowMargin,
  rowWindowThreshold,
  viewOfBody,
  type RowWindow,
} from "./rowWindow";

/** The boxes around an element that clip what overflows them, nearest first. */
function clippingAncestors(element: HTMLElement): HTMLElement[] {
  const clips: HTMLElement[] = [];
  for (let parent = element.parentElement; parent !== null; parent = parent.parentElement) {
    if (getComputedStyle(parent).overflowY !== "visible") clips.push(parent);
  }
  return clips;
}

type DrawnRows = RowWindow & { rowHeight: number };

export type RowWindowState = RowWindow & {
  /** Whether the page is drawn in part (longer than the threshold). */
  windowed: boolean;
  /** The heights of the spacers standing in for the rows above and below the window. */
  spaceAbove: number;
  spaceBelow: number;
  /** Moves the window on before Tab or Shift+Tab leaves its last or first row. */
  onKeyDown: (event: KeyboardEvent<HTMLTableSectionElement>) => void;
};

/**
 * The rows of a table body to draw: the whole page when it is short, else the rows in view of the
 * page (the window cut by the boxes around the table that clip it) and a margin, following its scrolling and size. `resetKey` (the page
 * shown) brings the window back to the top rows. While `held` (the next page is loading) the
 * window stays where it is: the press that asked for that page also scrolls the page, and the
 * rows it would bring into view are about to be replaced.
 */
export function useRowWindow(
  body: RefObject<HTMLTableSectionElement | null>,
  count: number,
  resetKey: unknown,
  held = false,
): RowWindowState {
  const windowed = count > rowWindowThreshold;
  const rowHeight = useRef(estimatedRowHeight);
  // Another page keeps the row height measured on the last: the spacers then have their height
  // from the first drawing, and the table is not laid out a second time once a row is measured.
  const initial = (height: number): DrawnRows => ({
    rowHeight: height,
    start: 0,
    end: Math.min(count, Math.max(rowWindowMargin * 2, Math.ceil(window.innerHeight / height))),
  });
  const [range, setRange] = useState<DrawnRows>(() => initial(estimatedRowHeight));
  const [shownKey, setShownKey] = useState(resetKey);
  if (shownKey !== resetKey) {
    setShownKey(resetKey);
    setRange(initial(range.rowHeight));
  }

  useLayoutEffect(() => {
    const element = body.current;
    if (!windowed || held || element === null) return;
    const clips = clippingAncestors(element);
    let frame = 0;
    const measure = () => {
      frame = 0;
      const drawn = element.querySelectorAll(":scope > tr[aria-rowindex]");
      const firstRow = drawn[0];
      const lastRow = drawn[drawn.length - 1];
      if (firstRow !== undefined && lastRow !== undefined) {
        const height =
          (lastRow.getBoundingClientRect().bottom - firstRow.getBoundingClientRect().top) / drawn.length;
        if (height > 0) rowHeight.current = height;
      }
      const view = viewOfBody(
        element.getBoundingClientRect().top,
        window.innerHeight,
        clips.map((clip) => clip.getBoundingClientRect()),
      );
      const next = rowWindow({
        count,
        rowHeight: rowHeight.current,
        ...view,
      });
      const height = rowHeight.current;
      setRange((current) =>
        current.start === next.start && current.end === next.end && Math.abs(current.rowHeight - height) < 0.5
          ? current
          : { ...next, rowHeight: height },
      );
    };
    const schedule = () => {
      if (frame === 0) frame = requestAnimationFrame(measure);
    };
    measure();
    // Any box around the body may scroll it; their scroll events reach the document's capture.
    document.addEventListener("scroll", schedule, { capture: true, passive: true });
    window.addEventListener("resize", schedule);
    return () => {
      if (frame !== 0) cancelAnimationFrame(frame);
      document.removeEventListener("scroll", schedule, { capture: true });
      window.removeEventListener("resize", schedule);
    };
  }, [body, count, windowed, resetKey, held]);

  const start = windowed ? Math.min(range.start, count) : 0;
  const end = windowed ? Math.min(range.end, count) : count;
  const onKeyDown = (event: KeyboardEvent<HTMLTableSectionElement>) => {
    if (!windowed || event.key !== "Tab") return;
    const row = (event.target as HTMLElement).closest("tr[aria-rowindex]");
    if (row === null) return;
    // Rows are numbered from 2: the header row is the first.
    const index = Number(row.getAttribute("aria-rowindex")) - 2;
    // Drawn before the browser moves the focus, so that it reaches the next row, not the page below.
    if (!event.shiftKey && index === end - 1 && end < count) {
      flushSync(() => setRange({ ...range, start, end: Math.min(count, end + rowWindowMargin) }));
    } else if (event.shiftKey && index === start && start > 0) {
      flushSync(() => setRange({ ...range, start: Math.max(0, start - rowWindowMargin), end }));
    }
  };
  return {
    start,
    end,
    windowed,
    spaceAbove: start * range.rowHeight,
    spaceBelow: (count - end) * range.rowHeight,
    onKeyDown,
  };
}
