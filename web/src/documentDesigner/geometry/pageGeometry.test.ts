import { describe, expect, it } from "vitest";
import { pageMetrics, rowHeightOnScreen } from "./pageGeometry";

describe("page metrics", () => {
  // size, portrait [columns, rows, scale], landscape [columns, rows, scale]
  const table: [string, [number, number, number], [number, number, number]][] = [
    ["A6", [24, 41, 0.4167], [24, 16, 0.6556]],
    ["A5", [24, 41, 0.6556], [24, 17, 1]],
    ["A4", [24, 40, 1], [36, 18, 1]],
    ["A3", [36, 40, 1], [52, 19, 1]],
    ["A2", [52, 40, 1], [75, 19, 1]],
    ["A1", [75, 40, 1], [108, 19, 1]],
    ["A0", [108, 40, 1], [155, 20, 1]],
    ["Letter", [25, 36, 1], [33, 20, 1]],
    ["Legal", [25, 48, 1], [43, 15, 1]],
  ];
  it.each(table)("%s", (size, portrait, landscape) => {
    for (const [orientation, [columns, rows, scale]] of [
      ["P", portrait],
      ["L", landscape],
    ] as const) {
      const metrics = pageMetrics(size, orientation);
      expect([metrics.columns, metrics.rowsPerPage]).toEqual([columns, rows]);
      expect(metrics.scale).toBeCloseTo(scale, 4);
    }
  });

  it.each([
    [undefined, undefined],
    ["B5", "P"],
    ["A4", "sideways"],
  ])("an unknown or missing size %s/%s reads as A4 portrait", (size, orientation) => {
    expect(pageMetrics(size, orientation)).toEqual(pageMetrics("A4", "P"));
  });

  it.each([
    [0, 24, 24],
    [680, 24, 24],
    [1360, 24, 48],
    [680, 36, 16],
  ])("a canvas %i px wide with %i columns has rows of %f px", (width, columns, height) => {
    expect(rowHeightOnScreen(width, columns)).toBeCloseTo(height, 6);
  });
});
