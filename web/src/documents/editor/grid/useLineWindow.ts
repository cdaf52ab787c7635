import {
  useCallback,
  useEffect,
  useLayoutEffect,
  useRef,
  useState,
  type FocusEvent,
  type RefObject,
} from "react";
import { lineWindow, type LineWindow } from "./lineWindow";

/** Documents up to this many lines mount every line. */
export const windowedLineCount = 80;
/** A product line's height before it is measured. */
const estimatedHeight = 32;
/** Lines this far beyond the viewport stay mounted, so the next row is there for Tab and the arrows. */
const overscan = 600;
/** What mounts before the first measurement: enough for a tall window. */
const firstLines = 40;

function initialWindow(count: number): LineWindow {
  const end = Math.min(count, firstLines);
  return { start: 0, end, padTop: 0, padBottom: (count - end) * estimatedHeight };
}

const sameWindow = (a: LineWindow, b: LineWindow) =>
  a.start === b.start && a.end === b.end && a.padTop === b.padTop && a.padBottom === b.padBottom;

/** The line of a table element, from its row's `data-line-index`, or -1. */
function lineIndexOf(target: EventTarget | null): number {
  const row = target instanceof Element ? target.closest("tr[data-line-index]") : null;
  return row ? Number(row.getAttribute("data-line-index")) : -1;
}

/**
 * The lines a long document's table mounts (all of them up to `windowedLineCount`), following the
 * page's scrolling and the rows' measured heights. The line with the focus stays mounted.
 */
type Measured = { heights: Map<string, number>; focusedKey: string | null };

/** The window for the table body as it stands now, or null when it has no element. */
function measureWindow(
  element: HTMLTableSectionElement | null,
  keys: readonly string[],
  measured: Measured,
): LineWindow | null {
  if (!element) return null;
  const keep = measured.focusedKey === null ? -1 : keys.indexOf(measured.focusedKey);
  return lineWindow({
    heights: keys.map((key) => measured.heights.get(key) ?? estimatedHeight),
    bodyTop: element.getBoundingClientRect().top,
    viewportHeight: window.innerHeight,
    overscan,
    keep: keep === -1 ? null : keep,
  });
}

export function useLineWindow(keys: readonly string[], body: RefObject<HTMLTableSectionElement | null>) {
  const windowed = keys.length > windowedLineCount;
  const [range, setRange] = useState(() => initialWindow(keys.length));
  const latestKeys = useRef(keys);
  const measured = useRef<Measured>({ heights: new Map(), focusedKey: null });
  const frame = useRef(0);

  useLayoutEffect(() => {
    latestKeys.current = keys;
  });

  // Lines added or removed move the window at once, before the browser paints: a line added
  // by Tab on the last line is mounted when its first field takes the focus.
  useLayoutEffect(() => {
    if (!windowed) return;
    const next = measureWindow(body.current, latestKeys.current, measured.current);
    if (next) setRange((previous) => (sameWindow(previous, next) ? previous : next));
  }, [keys.length, windowed, body]);

  // Scrolling, resizing and rows that change height move the window once per frame.
  useEffect(() => {
    const element = body.current;
    if (!windowed || !element) return;
    const schedule = () => {
      if (frame.current !== 0) return;
      frame.current = requestAnimationFrame(() => {
        frame.current = 0;
        const next = measureWindow(body.current, latestKeys.current, measured.current);
        if (next) setRange((previous) => (sameWindow(previous, next) ? previous : next));
      });
    };
    const observer = new ResizeObserver((entries) => {
      let changed = false;
      for (const entry of entries) {
        const key = latestKeys.current[lineIndexOf(entry.target)];
        const height = entry.borderBoxSize[0]?.blockSize ?? entry.contentRect.height;
        if (key === undefined || height === 0 || measured.current.heights.get(key) === height) continue;
        measured.current.heights.set(key, height);
        changed = true;
      }
      if (changed) schedule();
    });
    for (const row of element.querySelectorAll(":scope > tr[data-line-index]")) observer.observe(row);
    window.addEventListener("scroll", schedule, { capture: true, passive: true });
    window.addEventListener("resize", schedule);
    return () => {
      observer.disconnect();
      window.removeEventListener("scroll", schedule, { capture: true });
      window.removeEventListener("resize", schedule);
      cancelAnimationFrame(frame.current);
      frame.current = 0;
    };
  }, [windowed, range.start, range.end, body]);

  const onFocus = useCallback((event: FocusEvent) => {
    measured.current.focusedKey = latestKeys.current[lineIndexOf(event.target)] ?? null;
  }, []);
  const onBlur = useCallback((event: FocusEvent) => {
    if (lineIndexOf(event.relatedTarget) === -1) measured.current.focusedKey = null;
  }, []);

  const all = { start: 0, end: keys.length, padTop: 0, padBottom: 0 };
  const shown = windowed ? { ...range, end: Math.min(range.end, keys.length) } : all;
  return { ...shown, onFocus, onBlur };
}
