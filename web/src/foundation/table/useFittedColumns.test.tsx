import { render, screen } from "@testing-library/react";
import { useRef } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import type { DataTableColumn, TableRow } from "./columnTypes";
import { useFittedColumns } from "./useFittedColumns";

const shown: DataTableColumn<TableRow>[] = [
  { key: "number", label: "Number" },
  { key: "reference", label: "Reference", fitPriority: 1 },
  { key: "total", label: "Total" },
];

function Fitted() {
  const box = useRef<HTMLDivElement>(null);
  const fitted = useFittedColumns(box, shown);
  return (
    <div ref={box}>
      <table>
        <thead>
          <tr>
            {fitted.map((column) => (
              <th key={column.key}>{column.label}</th>
            ))}
          </tr>
        </thead>
      </table>
    </div>
  );
}

/**
 * A box `width.px` wide holding a table as wide as 120 px per column; returns the observer's
 * callback.
 */
function layOut(width: { px: number }) {
  let report: (() => void) | undefined;
  vi.stubGlobal(
    "ResizeObserver",
    class {
      constructor(callback: () => void) {
        report = callback;
      }
      observe() {}
      unobserve() {}
      disconnect() {}
    },
  );
  const columns = () => document.querySelectorAll("th").length;
  vi.spyOn(HTMLElement.prototype, "clientWidth", "get").mockImplementation(function (this: HTMLElement) {
    return this.tagName === "DIV" ? width.px : 0;
  });
  vi.spyOn(HTMLElement.prototype, "scrollWidth", "get").mockImplementation(function (this: HTMLElement) {
    return this.tagName === "TABLE" ? columns() * 120 : 0;
  });
  vi.spyOn(HTMLElement.prototype, "getBoundingClientRect").mockImplementation(
    () => ({ width: 120 }) as DOMRect,
  );
  return () => report?.();
}

afterEach(() => {
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
});

describe("useFittedColumns", () => {
  it("sets aside the column that gives way within the observer's answer, before the frame is painted", () => {
    const observe = layOut({ px: 300 });
    render(<Fitted />);
    expect(screen.getAllByRole("columnheader")).toHaveLength(3);
    // Called as the browser calls it, outside React: the table must be redrawn when it returns.
    observe();
    expect(screen.getAllByRole("columnheader").map((header) => header.textContent)).toEqual([
      "Number",
      "Total",
    ]);
  });

  it("shows every column again within the answer to a box grown wide enough", () => {
    const width = { px: 300 };
    const observe = layOut(width);
    render(<Fitted />);
    observe();
    width.px = 400;
    observe();
    expect(screen.getAllByRole("columnheader")).toHaveLength(3);
  });
});
