import { describe, expect, it } from "vitest";
import { rowWindow, viewOfBody } from "./rowWindow";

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

describe("viewOfBody", () => {
  it.each([
    // The page scrolls: the window's band, from the body's top.
    { bodyTop: 200, clips: [], expected: { viewTop: -200, viewBottom: 800 } },
    // A box that only scrolls sideways is as tall as the table: it cuts nothing below its top.
    { bodyTop: 200, clips: [{ top: 180, bottom: 4300 }], expected: { viewTop: -20, viewBottom: 800 } },
    // A box of 500 px that scrolls the table: its band, the table scrolled 1,000 px up in it.
    { bodyTop: -850, clips: [{ top: 150, bottom: 650 }], expected: { viewTop: 1000, viewBottom: 1500 } },
    // Boxes inside each other: where they overlap.
    {
      bodyTop: 100,
      clips: [
        { top: 100, bottom: 700 },
        { top: 50, bottom: 400 },
      ],
      expected: { viewTop: 0, viewBottom: 300 },
    },
    // A box scrolled out of the window: an empty band at its edge.
    { bodyTop: 1200, clips: [{ top: 1100, bottom: 1500 }], expected: { viewTop: -100, viewBottom: -100 } },
  ])("a body at $bodyTop in $clips sees $expected", ({ bodyTop, clips, expected }) => {
    expect(viewOfBody(bodyTop, 1000, clips)).toEqual(expected);
  });
});
