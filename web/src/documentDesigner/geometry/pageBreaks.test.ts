import fc from "fast-check";
import { describe, expect, it } from "vitest";
import type { GridPlacement } from "../model/designFormat";
import { pageBreaks, pageRanges } from "./pageBreaks";

function at(blockId: string, row: number, rowSpan: number, pageBreak?: string): GridPlacement {
  return {
    id: `${blockId}${row}`,
    blockId,
    col: 1,
    row,
    colSpan: 24,
    rowSpan,
    ...(pageBreak ? { settings: { pageBreak } } : {}),
  };
}

describe("pageBreaks on A4 portrait (40 rows a page)", () => {
  it.each([
    ["a table is split where the page ends", [at("documentTable", 5, 40)], 50, [41]],
    ["a block that avoids a break moves it up", [at("documentTable", 5, 40), at("notes", 38, 5)], 50, [38]],
    [
      "a block asking for a break before it adds one",
      [at("documentTable", 5, 40), at("notes", 12, 2, "before")],
      50,
      [12, 41],
    ],
    ["a hidden block is ignored", [{ ...at("notes", 38, 5), status: false }], 50, [41]],
    ["a short grid has one page", [at("notes", 1, 5)], 40, []],
    ["a block marked auto may be split", [at("notes", 38, 5, "auto")], 50, [41]],
  ])("%s", (_, placements, totalRows, breaks) => {
    expect(pageBreaks(placements, totalRows, "A4", "P")).toEqual(breaks);
  });

  it("makes at most 200 natural breaks", () => {
    const breaks = pageBreaks([at("documentTable", 1, 9000)], 9000, "A4", "P");
    expect(breaks).toHaveLength(200);
    expect(breaks.at(-1)).toBe(1 + 200 * 40);
  });

  it("pages cover the grid from the first row to the last", () => {
    expect(pageRanges([41, 81], 100)).toEqual([
      { from: 1, to: 41 },
      { from: 41, to: 81 },
      { from: 81, to: 101 },
    ]);
  });

  it("breaks rise strictly and stay inside the grid", () => {
    const placement = fc.record({
      row: fc.integer({ min: 1, max: 300 }),
      rowSpan: fc.integer({ min: 1, max: 60 }),
      blockId: fc.constantFrom("documentTable", "notes", "logo"),
      pageBreak: fc.constantFrom(undefined, "auto", "avoid", "before"),
    });
    fc.assert(
      fc.property(
        fc.array(placement, { maxLength: 20 }),
        fc.integer({ min: 1, max: 400 }),
        fc.constantFrom("A4", "A6", "Letter"),
        fc.constantFrom("P", "L"),
        (list, totalRows, size, orientation) => {
          const breaks = pageBreaks(
            list.map((p) => at(p.blockId, p.row, p.rowSpan, p.pageBreak)),
            totalRows,
            size,
            orientation,
          );
          return (
            breaks.every((b, i) => b > 1 && (i === 0 || b > (breaks[i - 1] ?? 0))) &&
            breaks
              .filter((b) => b > totalRows)
              .every((b) => list.some((p) => p.pageBreak === "before" && p.row === b))
          );
        },
      ),
    );
  });
});
