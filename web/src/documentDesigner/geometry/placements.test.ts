import fc from "fast-check";
import { describe, expect, it } from "vitest";
import type { GridLayout, GridPlacement } from "../model/designFormat";
import {
  carryOverContent,
  clampPlacement,
  emptyGrid,
  growGridRows,
  insertPlacement,
  lastUsedRow,
  newPlacementId,
  normalizeGrid,
  placementsOverlap,
  pointToCell,
  pushDownToFit,
} from "./placements";

function at(
  id: string,
  col: number,
  row: number,
  colSpan: number,
  rowSpan: number,
  extra: Partial<GridPlacement> = {},
): GridPlacement {
  return { id, blockId: id, col, row, colSpan, rowSpan, status: true, ...extra };
}

function grid(placements: GridPlacement[], columns = 24): GridLayout {
  return { config: { columns, rowHeightPx: 24, rows: lastUsedRow(placements) + 6 }, placements };
}

describe("clampPlacement", () => {
  it.each([
    [{ col: 1, row: 1, colSpan: 30, rowSpan: 1 }, 24, { col: 1, row: 1, colSpan: 24, rowSpan: 1 }],
    [{ col: 20, row: 3, colSpan: 10, rowSpan: 2 }, 24, { col: 15, row: 3, colSpan: 10, rowSpan: 2 }],
    [{ col: -4, row: 0, colSpan: 0, rowSpan: 0 }, 24, { col: 1, row: 1, colSpan: 1, rowSpan: 1 }],
    [{ col: 30, row: 2, colSpan: 6, rowSpan: 3 }, 36, { col: 30, row: 2, colSpan: 6, rowSpan: 3 }],
  ])("%o on %i columns", (rect, columns, expected) => {
    expect(clampPlacement(rect, columns)).toEqual(expected);
  });
});

describe("pointToCell", () => {
  it.each([
    [{ x: 0, y: 0 }, undefined, { col: 1, row: 1 }],
    [{ x: 239, y: 49 }, undefined, { col: 12, row: 3 }],
    [
      { x: 239, y: 49 },
      { col: 2, row: 1 },
      { col: 10, row: 2 },
    ],
    [{ x: -30, y: -1 }, undefined, { col: -1, row: 0 }],
  ])("%o grabbed at %o", (point, grab, cell) => {
    expect(pointToCell({ left: 0, top: 0, width: 480 }, point, 24, 24, grab)).toEqual(cell);
  });
});

describe("grid rows and ids", () => {
  it("an empty grid grows to six rows", () => {
    const empty = emptyGrid();
    expect(lastUsedRow(empty.placements)).toBe(0);
    expect(growGridRows(empty).config.rows).toBe(6);
  });

  it("a grid with enough rows is answered as it is", () => {
    const enough = grid([at("a", 1, 1, 4, 4)]);
    expect(growGridRows(enough)).toBe(enough);
  });

  it("placement ids are unique within a page load and well formed", () => {
    const ids = Array.from({ length: 50 }, () => newPlacementId(1_700_000_000_000));
    expect(new Set(ids).size).toBe(50);
    expect(ids.every((id) => /^p_[0-9a-z]+$/.test(id))).toBe(true);
  });
});

describe("pushDownToFit", () => {
  it("pushes both blocks under a growing block and leaves a neighbour beside it", () => {
    const placements = [
      at("grow", 1, 1, 12, 2),
      at("left", 1, 3, 6, 2),
      at("right", 7, 3, 6, 2),
      at("beside", 13, 3, 12, 2),
    ];
    const pushed = pushDownToFit(placements, { col: 1, row: 1, colSpan: 12, rowSpan: 4 }, "grow");
    expect(pushed?.map((p) => [p.id, p.row])).toEqual([
      ["grow", 1],
      ["left", 5],
      ["right", 5],
      ["beside", 3],
    ]);
  });

  it("pushes a chain of blocks in turn", () => {
    const placements = [at("a", 1, 1, 24, 2), at("b", 1, 3, 24, 2), at("c", 1, 5, 24, 2)];
    const pushed = pushDownToFit(placements, { col: 1, row: 1, colSpan: 24, rowSpan: 3 }, "a");
    expect(pushed?.map((p) => p.row)).toEqual([1, 4, 6]);
  });

  it("refuses when a block starts on the same row as the growing one", () => {
    const placements = [at("grow", 1, 1, 12, 2), at("side", 13, 1, 12, 2)];
    expect(pushDownToFit(placements, { col: 1, row: 1, colSpan: 24, rowSpan: 2 }, "grow")).toBeNull();
  });

  it("gives up after a thousand passes", () => {
    // A staircase where each pass moves only the next step down: more than 1000 passes.
    const steps = Array.from({ length: 1100 }, (_, index) => at(`s${index}`, 1, 1100 - index + 1, 1, 1));
    expect(pushDownToFit(steps, { col: 1, row: 1, colSpan: 1, rowSpan: 1101 }, "new")).toBeNull();
  });

  it("does not change its input", () => {
    const placements = [at("a", 1, 1, 24, 2), at("b", 1, 3, 24, 2)];
    const copy = structuredClone(placements);
    pushDownToFit(placements, { col: 1, row: 1, colSpan: 24, rowSpan: 5 }, "a");
    expect(placements).toEqual(copy);
  });
});

describe("normalizeGrid", () => {
  it("answers the same grid when it is packed without overlaps", () => {
    const packed = grid([at("a", 1, 1, 12, 3), at("b", 13, 1, 12, 3), at("c", 1, 4, 24, 2)]);
    expect(normalizeGrid(packed)).toBe(packed);
  });

  it("moves the later of two blocks on the same cells below the first", () => {
    const tidy = normalizeGrid(grid([at("b", 1, 2, 6, 2), at("a", 1, 2, 6, 2)]));
    expect(tidy.placements.map((p) => [p.id, p.row])).toEqual([
      ["b", 1],
      ["a", 3],
    ]);
    expect(tidy.config.rows).toBe(10);
  });

  it("clamps blocks wider than the grid", () => {
    const tidy = normalizeGrid(grid([at("a", 20, 1, 10, 1)]));
    expect(tidy.placements[0]).toMatchObject({ col: 15, colSpan: 10 });
  });
});

describe("insertPlacement", () => {
  it("pushes the blocks under the copy down", () => {
    const source = at("a", 1, 1, 24, 2, { content: { text: "hi" } });
    const result = insertPlacement(grid([source, at("b", 1, 4, 24, 2)]), source, "copy", 3);
    expect(result.placements.map((p) => [p.id, p.row])).toEqual([
      ["a", 1],
      ["b", 5],
      ["copy", 3],
    ]);
    expect(result.placements[2]?.content).toEqual({ text: "hi" });
    expect(result.placements[2]?.content).not.toBe(source.content);
  });

  it("goes below everything when a block starts on the copy's row", () => {
    const source = at("a", 1, 1, 12, 2);
    const result = insertPlacement(
      grid([source, at("b", 13, 3, 12, 2), at("c", 1, 3, 12, 2)]),
      { ...source, col: 7 },
      "copy",
      3,
    );
    expect(result.placements.at(-1)).toMatchObject({ id: "copy", row: 5, col: 7 });
  });
});

describe("carryOverContent", () => {
  it("gives written content to the same blocks in order, then sample content, else keeps its own", () => {
    const old = grid([
      at("n1", 1, 1, 24, 1, { blockId: "notes", content: { text: "first" } }),
      at("n2", 1, 2, 24, 1, { blockId: "notes", content: { text: "second" } }),
    ]);
    const next = grid([
      at("x", 1, 1, 24, 1, { blockId: "notes", content: null }),
      at("y", 1, 2, 24, 1, { blockId: "notes", content: null }),
      at("z", 1, 3, 24, 1, { blockId: "notes", content: null }),
      at("q", 1, 4, 5, 5, { blockId: "qr", content: { own: true } }),
    ]);
    const result = carryOverContent(old, next, { notes: { text: "sample" } });
    expect(result.placements.map((p) => p.content)).toEqual([
      { text: "first" },
      { text: "second" },
      { text: "sample", _sample: true },
      { own: true },
    ]);
  });
});

describe("grid operations keep blocks apart", () => {
  type Op =
    | { kind: "place"; col: number; row: number; colSpan: number; rowSpan: number }
    | { kind: "resize"; index: number; colSpan: number; rowSpan: number }
    | { kind: "move"; index: number; col: number; row: number }
    | { kind: "copy"; index: number; row: number }
    | { kind: "tidy" };
  const op: fc.Arbitrary<Op> = fc.oneof(
    fc.record({
      kind: fc.constant("place" as const),
      col: fc.integer({ min: 1, max: 24 }),
      row: fc.integer({ min: 1, max: 30 }),
      colSpan: fc.integer({ min: 1, max: 24 }),
      rowSpan: fc.integer({ min: 1, max: 6 }),
    }),
    fc.record({
      kind: fc.constant("resize" as const),
      index: fc.nat(),
      colSpan: fc.integer({ min: 1, max: 30 }),
      rowSpan: fc.integer({ min: 1, max: 8 }),
    }),
    fc.record({
      kind: fc.constant("move" as const),
      index: fc.nat(),
      col: fc.integer({ min: -2, max: 26 }),
      row: fc.integer({ min: -2, max: 30 }),
    }),
    fc.record({ kind: fc.constant("copy" as const), index: fc.nat(), row: fc.integer({ min: 1, max: 30 }) }),
    fc.constant({ kind: "tidy" as const }),
  );

  function overlapFree(placements: GridPlacement[]): boolean {
    const on = placements.filter((p) => p.status !== false);
    return on.every((a, i) => on.every((b, j) => i >= j || !placementsOverlap(a, b)));
  }

  it("no two enabled placements overlap after any sequence", () => {
    fc.assert(
      fc.property(fc.array(op, { maxLength: 25 }), (ops) => {
        let g = grid([at("a", 1, 1, 12, 3), at("b", 13, 1, 12, 3), at("c", 1, 4, 24, 4, { status: false })]);
        let n = 0;
        for (const step of ops) {
          const target = g.placements[("index" in step ? step.index : 0) % g.placements.length];
          if (!target) return false;
          if (step.kind === "place") {
            const rect = clampPlacement(step, 24);
            const busy = g.placements.some((p) => p.status !== false && placementsOverlap(p, rect));
            if (!busy)
              g = growGridRows({
                ...g,
                placements: [
                  ...g.placements,
                  at(`n${(n += 1)}`, rect.col, rect.row, rect.colSpan, rect.rowSpan),
                ],
              });
          } else if (step.kind === "resize") {
            const rect = clampPlacement({ ...target, colSpan: step.colSpan, rowSpan: step.rowSpan }, 24);
            const pushed = pushDownToFit(g.placements, rect, target.id);
            if (pushed)
              g = { ...g, placements: pushed.map((p) => (p.id === target.id ? { ...p, ...rect } : p)) };
          } else if (step.kind === "move") {
            const rect = clampPlacement({ ...target, col: step.col, row: step.row }, 24);
            const busy = g.placements.some(
              (p) => p.id !== target.id && p.status !== false && placementsOverlap(p, rect),
            );
            if (!busy)
              g = { ...g, placements: g.placements.map((p) => (p.id === target.id ? { ...p, ...rect } : p)) };
          } else if (step.kind === "copy") {
            g = insertPlacement(g, target, `n${(n += 1)}`, step.row);
          } else {
            g = normalizeGrid(g);
          }
          if (!overlapFree(g.placements)) return false;
        }
        return true;
      }),
      { numRuns: 200 },
    );
  });
});
