import { describe, expect, it } from "vitest";
import { previewZoom } from "./DocumentLivePreview";

describe("previewZoom", () => {
  it.each([
    [397, 794, 0.5],
    [794, 794, 1],
    [1200, 794, 1],
    [0, 794, 1],
    [400, 0, 1],
  ])("with %s px of room a page %s px wide shows at %s", (room, paper, zoom) => {
    expect(previewZoom(room, paper)).toBeCloseTo(zoom, 3);
  });
});
