import { describe, expect, it } from "vitest";
import type { GridPlacement } from "../model/designFormat";
import type { Rect } from "../geometry/placements";
import {
  alignmentGuides,
  moveIsValid,
  moveTarget,
  passedThreshold,
  pushedRows,
  resizeIsValid,
  resizeTarget,
} from "./frameGeometry";
import { canvasPointFromClient, cellFromCanvasPoint, drawnScale } from "./canvasCells";
import { menuPosition } from "./CanvasMenu";

const at = (id: string, col: number, row: number, colSpan: number, rowSpan: number): GridPlacement => ({
  id,
  blockId: "notes",
  col,
  row,
  colSpan,
  rowSpan,
  status: true,
  style: {},
  settings: {},
  content: null,
});
const rect = (col: number, row: number, colSpan: number, rowSpan: number): Rect => ({
  col,
  row,
  colSpan,
  rowSpan,
});

// A 9 × 5 block at the top left, one beside it on the same row, one below it.
const grid = [at("a", 1, 1, 9, 5), at("beside", 14, 1, 11, 5), at("below", 1, 7, 11, 5)];

describe("moving by pointer", () => {
  it.each([
    [3, 3, false],
    [4, 0, true],
    [0, -4, true],
  ])("a travel of (%i, %i) starts a move: %s", (dx, dy, started) => {
    expect(passedThreshold(dx, dy)).toBe(started);
  });

  it.each([
    ["a full-width block on A4 never moves sideways", rect(1, 1, 24, 2), 24, 300, 0, { col: 1, row: 1 }],
    ["a 12-column block on A3 goes up to column 25", rect(1, 1, 12, 2), 36, 10_000, 0, { col: 25, row: 1 }],
    ["rows stay at 1 or more", rect(3, 2, 4, 2), 24, 0, -500, { col: 3, row: 1 }],
    ["half a cell rounds to the next", rect(3, 2, 4, 2), 24, 15, 30, { col: 4, row: 3 }],
  ])("%s", (_case, start, columns, dx, dy, target) => {
    expect(moveTarget(start, dx, dy, 30, 24, columns)).toEqual(target);
  });

  it("a move onto another block is invalid, onto free cells valid", () => {
    expect(moveIsValid(grid, rect(1, 3, 11, 5), "below")).toBe(false);
    expect(moveIsValid(grid, rect(13, 7, 11, 5), "below")).toBe(true);
  });
});

describe("resizing", () => {
  it.each([
    ["e", 60, 48, { colSpan: 11, rowSpan: 5 }],
    ["s", 60, 48, { colSpan: 9, rowSpan: 7 }],
    ["se", 60, 48, { colSpan: 11, rowSpan: 7 }],
    ["se", -1000, -1000, { colSpan: 1, rowSpan: 1 }],
    ["e", 1000, 0, { colSpan: 24, rowSpan: 5 }],
  ] as const)("handle %s by (%i, %i)", (handle, dx, dy, size) => {
    expect(resizeTarget(rect(1, 1, 9, 5), handle, dx, dy, 30, 24, 24)).toEqual(size);
  });

  it("growing over a block below pushes it down; over one on the same row is refused", () => {
    expect(resizeIsValid(grid, rect(1, 1, 9, 7), "a")).toBe(true);
    expect(pushedRows(grid, rect(1, 1, 9, 7), "a")).toEqual(new Map([["below", 8]]));
    expect(resizeIsValid(grid, rect(1, 1, 15, 5), "a")).toBe(false);
    expect(pushedRows(grid, rect(1, 1, 9, 5), "a").size).toBe(0);
  });
});

describe("alignment guides", () => {
  it.each([
    ["shared left edge and top", rect(1, 1, 4, 2), { vertical: [1], horizontal: [1] }],
    ["both edges on other blocks' edges", rect(10, 13, 4, 2), { vertical: [10, 14], horizontal: [] }],
    ["nothing shared", rect(3, 30, 2, 2), { vertical: [], horizontal: [] }],
  ])("%s", (_case, moving, guides) => {
    expect(alignmentGuides(moving, grid.slice(0, 2), "moving")).toEqual(guides);
  });
});

describe("cells of the canvas", () => {
  // 24 columns of 20 pixels, rows of 10 pixels; the second page starts at row 11 (top 114 with its gap).
  it.each([
    [
      { x: 5, y: 5 },
      { col: 1, row: 1 },
    ],
    [
      { x: 479, y: 99 },
      { col: 24, row: 10 },
    ],
    [
      { x: 41, y: 120 },
      { col: 3, row: 11 },
    ],
    [
      { x: 900, y: -20 },
      { col: 24, row: 1 },
    ],
  ])("%o is cell %o", (point, cell) => {
    expect(cellFromCanvasPoint(point, 480, [0, 114], 10, 24)).toEqual(cell);
  });
});

describe("a canvas drawn scaled down to its column", () => {
  // Laid out 480 pixels wide (24 columns of 20, rows of 10) at window point (100, 50), drawn at
  // half size (240 pixels wide): the pointer's travel and place count in drawn pixels.
  const drawn = { left: 100, top: 50, width: 240 };
  const cellOf = (client: { x: number; y: number }) =>
    cellFromCanvasPoint(canvasPointFromClient(client, drawn, 480), 480, [0], 10, 24);

  it.each([
    ["the top left corner", { x: 102, y: 52 }, { col: 1, row: 1 }],
    ["the middle of the drawn page", { x: 221, y: 75 }, { col: 13, row: 6 }],
    ["the last column, drawn at its right edge", { x: 339, y: 52 }, { col: 24, row: 1 }],
  ])("a drop on %s lands on the cell drawn under the pointer", (_case, client, cell) => {
    expect(cellOf(client)).toEqual(cell);
  });

  it.each([
    [240, 480, 0.5],
    [480, 480, 1],
    [0, 480, 1],
    [240, 0, 1],
  ])("drawn %i wide, laid out %i wide: scale %s", (drawnWidth, layoutWidth, scale) => {
    expect(drawnScale(drawnWidth, layoutWidth)).toBe(scale);
  });

  it("a move follows the pointer by drawn cells", () => {
    // Two drawn cells are 20 window pixels sideways and 10 down at half size.
    expect(moveTarget(rect(3, 2, 4, 2), 20, 10, 20, 10, 24, 0.5)).toEqual({ col: 5, row: 4 });
    expect(moveTarget(rect(3, 2, 4, 2), 20, 10, 20, 10, 24)).toEqual({ col: 4, row: 3 });
  });

  it("a resize follows the pointer by drawn cells", () => {
    expect(resizeTarget(rect(1, 1, 9, 5), "se", 30, 15, 20, 10, 24, 0.5)).toEqual({
      colSpan: 12,
      rowSpan: 8,
    });
  });
});

describe("the canvas menu's place", () => {
  it.each([
    [100, 100, { left: 100, top: 100 }],
    [990, 100, { left: 782, top: 100 }],
    [100, 790, { left: 100, top: 492 }],
    [-20, -20, { left: 8, top: 8 }],
  ])("opened at (%i, %i) it sits at %o", (x, y, place) => {
    expect(menuPosition(x, y, 210, 300, { width: 1000, height: 800 })).toEqual(place);
  });
});
