import { describe, expect, it } from "vitest";
import { lineWindow } from "./lineWindow";

const rows = (count: number, height = 30) => Array.from({ length: count }, () => height);

describe("lineWindow", () => {
  it.each([
    // bodyTop, keep → start, end
    ["table at the top of a 600 px window", 100, null, 0, 21],
    ["scrolled 3000 px into the table", -3000, null, 95, 125],
    ["table far below the window", 5000, null, 0, 1],
    ["table far above the window", -20000, null, 199, 200],
    ["the focused line scrolled away stays mounted with its neighbours", -3000, 10, 9, 125],
    ["the focused line below the window stays mounted with its neighbours", 100, 150, 0, 152],
  ] as const)("%s", (_name, bodyTop, keep, start, end) => {
    const window = lineWindow({ heights: rows(200), bodyTop, viewportHeight: 600, overscan: 120, keep });
    expect([window.start, window.end]).toEqual([start, end]);
    // The spacers and the mounted lines always add up to the whole table.
    expect(window.padTop + (window.end - window.start) * 30 + window.padBottom).toBe(6000);
  });

  it("sizes the spacers with each line's own height", () => {
    const heights = [...rows(10, 30), 90, ...rows(89, 30)];
    const window = lineWindow({ heights, bodyTop: -600, viewportHeight: 300, overscan: 0, keep: null });
    expect(window).toEqual({ start: 17, end: 29, padTop: 10 * 30 + 90 + 6 * 30, padBottom: 71 * 30 });
  });

  it("mounts nothing extra for an empty table", () => {
    expect(lineWindow({ heights: [], bodyTop: 0, viewportHeight: 600, overscan: 100, keep: 3 })).toEqual({
      start: 0,
      end: 0,
      padTop: 0,
      padBottom: 0,
    });
  });
});
