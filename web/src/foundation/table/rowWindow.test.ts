import { describe, expect, it } from "vitest";
import { rowWindow } from "./rowWindow";

describe("rowWindow", () => {
  it.each([
    // A short page is drawn whole wherever the view is.
    [
      { count: 60, rowHeight: 40, viewTop: 2000, viewBottom: 2800 },
      { start: 0, end: 60 },
    ],
    // At the top: the rows in view (20) and a margin of 20, to a multiple of 20.
    [
      { count: 100, rowHeight: 40, viewTop: -300, viewBottom: 500 },
      { start: 0, end: 40 },
    ],
    [
      { count: 1000, rowHeight: 40, viewTop: 0, viewBottom: 800 },
      { start: 0, end: 40 },
    ],
    // Scrolled to rows 250–270: 20 before, 20 after, on multiples of 20.
    [
      { count: 1000, rowHeight: 40, viewTop: 10_000, viewBottom: 10_800 },
      { start: 220, end: 300 },
    ],
    // Scrolled a few rows further: the same rows, nothing new drawn.
    [
      { count: 1000, rowHeight: 40, viewTop: 10_120, viewBottom: 10_920 },
      { start: 220, end: 300 },
    ],
    // At the bottom and past it: the last rows.
    [
      { count: 1000, rowHeight: 40, viewTop: 39_500, viewBottom: 40_300 },
      { start: 960, end: 1000 },
    ],
    [
      { count: 1000, rowHeight: 40, viewTop: 90_000, viewBottom: 90_800 },
      { start: 980, end: 1000 },
    ],
    // No height measured yet: the estimate.
    [
      { count: 500, rowHeight: 0, viewTop: 0, viewBottom: 820 },
      { start: 0, end: 40 },
    ],
  ])("%j draws %j", (input, expected) => {
    expect(rowWindow(input)).toEqual(expected);
  });
});
