import { useLayoutEffect, useRef, useState, type RefObject } from "react";
import { flushSync } from "react-dom";
import type { DataTableColumn, TableRow } from "./columnTypes";
import { columnsToFit } from "./columns";

/**
 * The shown columns less those set aside so that the table fits its box. Whenever the box
 * or the table in it changes size, a table wider than its box sets aside the columns that
 * may give way until it fits; a box that grew, or another choice of shown columns, starts
 * again from every shown column. The observer answers before the page paints, and its answer is
 * drawn at once, in the same frame, so the wide table never shows.
 */
export function useFittedColumns<Row extends TableRow>(
  box: RefObject<HTMLElement | null>,
  shown: DataTableColumn<Row>[],
): DataTableColumn<Row>[] {
  const [setAside, setSetAside] = useState<ReadonlySet<string>>(() => new Set());
  const shownKeys = shown.map((column) => column.key).join(" ");
  const [fittedFor, setFittedFor] = useState(shownKeys);
  if (fittedFor !== shownKeys) {
    setFittedFor(shownKeys);
    setSetAside(new Set());
  }
  const fitted = setAside.size === 0 ? shown : shown.filter((column) => !setAside.has(column.key));

  const drawn = useRef(fitted);
  const observer = useRef<ResizeObserver | null>(null);
  const observedTable = useRef<Element | null>(null);

  useLayoutEffect(() => {
    const element = box.current;
    if (!element || typeof ResizeObserver !== "function") return;
    let lastWidth = element.clientWidth;
    const watcher = new ResizeObserver(() => {
      const width = element.clientWidth;
      const grew = width > lastWidth;
      lastWidth = width;
      // Drawn now rather than in a later task: the frame being made would paint the table as
      // it was, and the next would draw it again.
      if (grew) {
        flushSync(() => setSetAside((current) => (current.size === 0 ? current : new Set())));
        return;
      }
      const table = element.querySelector(":scope > table");
      const excess = (table?.scrollWidth ?? 0) - width;
      if (!table || excess <= 0) return;
      const headers = Array.from(table.querySelectorAll(":scope > thead > tr > th"));
      const more = columnsToFit(
        drawn.current.map((column, index) => ({
          key: column.key,
          fitPriority: column.fitPriority,
          width: headers[index]?.getBoundingClientRect().width ?? 0,
        })),
        excess,
      );
      if (more.length > 0) flushSync(() => setSetAside((current) => new Set([...current, ...more])));
    });
    watcher.observe(element);
    observer.current = watcher;
    return () => {
      watcher.disconnect();
      observer.current = null;
      observedTable.current = null;
    };
  }, [box]);

  // After every drawing: the columns the observer measures, and the table it watches (the
  // box may hold a new one, or none, once the rows came).
  useLayoutEffect(() => {
    drawn.current = fitted;
    const table = box.current?.querySelector(":scope > table") ?? null;
    if (!observer.current || table === observedTable.current) return;
    if (observedTable.current) observer.current.unobserve(observedTable.current);
    if (table) observer.current.observe(table);
    observedTable.current = table;
  });

  return fitted;
}
