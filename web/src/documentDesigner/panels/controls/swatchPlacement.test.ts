import { describe, expect, it } from "vitest";
import { swatchPopoverPosition } from "./swatchPlacement";

describe("swatchPopoverPosition", () => {
  it.each([
    [
      "room below: 4 px under the swatch",
      { top: 100, bottom: 124, left: 300 },
      { width: 1280, height: 800 },
      { top: 128, left: 300 },
    ],
    [
      "exactly 8 px left below still fits",
      { top: 440, bottom: 468, left: 300 },
      { width: 1280, height: 800 },
      { top: 472, left: 300 },
    ],
    [
      "too close to the bottom: 4 px above",
      { top: 600, bottom: 624, left: 300 },
      { width: 1280, height: 800 },
      { top: 276, left: 300 },
    ],
    [
      "neither fits: never above 8 px from the top",
      { top: 200, bottom: 224, left: 300 },
      { width: 1280, height: 400 },
      { top: 8, left: 300 },
    ],
    [
      "near the right edge: kept inside the window",
      { top: 100, bottom: 124, left: 1200 },
      { width: 1280, height: 800 },
      { top: 128, left: 1032 },
    ],
    [
      "left of the window: 8 px in",
      { top: 100, bottom: 124, left: -20 },
      { width: 1280, height: 800 },
      { top: 128, left: 8 },
    ],
    [
      "a window narrower than the box: 8 px in",
      { top: 100, bottom: 124, left: 100 },
      { width: 200, height: 800 },
      { top: 128, left: 8 },
    ],
  ])("%s", (_name, swatch, viewport, expected) => {
    expect(swatchPopoverPosition(swatch, viewport)).toEqual(expected);
  });
});
