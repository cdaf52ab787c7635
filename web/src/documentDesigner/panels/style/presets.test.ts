import { describe, expect, it } from "vitest";
import type { LayoutPreset } from "../../model/designFormat";
import { offeredPresetFilters, presetMatches, presetThumbnailGeometry } from "./presets";

const preset = (name: string, orientation?: string, tags?: string[]): LayoutPreset => ({
  name,
  spec: [],
  ...(orientation ? { orientation } : {}),
  ...(tags ? { tags } : {}),
});

describe("preset filters", () => {
  it.each<[string, LayoutPreset[], string[]]>([
    ["only portrait presets, no tags", [preset("a"), preset("b", "P")], ["all"]],
    ["three portrait, one tagged gst", [preset("a"), preset("b"), preset("c", "P", ["gst"])], ["all", "gst"]],
    ["portrait and landscape", [preset("a", "P"), preset("b", "L")], ["all", "portrait", "landscape"]],
    [
      "every preset tagged gst offers no gst filter",
      [preset("a", "P", ["gst"]), preset("b", "L", ["gst"])],
      ["all", "portrait", "landscape"],
    ],
    ["no presets", [], ["all"]],
  ])("%s", (_name, presets, offered) => {
    expect(offeredPresetFilters(presets)).toEqual(offered);
  });

  it.each<[LayoutPreset, string, boolean]>([
    [preset("a"), "portrait", true],
    [preset("a", "L"), "portrait", false],
    [preset("a", "L"), "landscape", true],
    [preset("a", "P", ["gst"]), "gst", true],
    [preset("a", "P", ["other"]), "gst", false],
  ])("%j matches %s: %s", (entry, filter, expected) => {
    expect(presetMatches(entry, filter as never)).toBe(expected);
  });
});

describe("preset thumbnail geometry", () => {
  it("is the columns wide and as high as the lowest block end", () => {
    const drawn = presetThumbnailGeometry(
      [
        ["logo", 1, 1, 8, 3],
        ["documentTable", 1, 5, 24, 6],
      ],
      24,
    );
    expect([drawn.width, drawn.height]).toEqual([24, 10]);
  });

  it("is at least one row high without blocks", () => {
    expect(presetThumbnailGeometry([], 36)).toEqual({ width: 36, height: 1, rects: [] });
  });

  it.each<[string, [string, number, number, number, number], Record<string, unknown>]>([
    [
      "a line table: inset 0.4, table colours, the largest font",
      ["documentTable", 1, 5, 24, 6],
      {
        x: 0.4,
        y: 4.4,
        width: 23.2,
        height: 5.2,
        fill: "#e7edf5",
        stroke: "#8aa4c8",
        caption: "Items",
        fontSize: 1.1,
      },
    ],
    [
      "a one-row block: the font follows its height",
      ["logo", 3, 2, 8, 1],
      {
        x: 2.4,
        y: 1.4,
        width: 7.2,
        height: 0.2,
        fill: "#f4f5f7",
        stroke: "#cdd3da",
        caption: "Logo",
        fontSize: 0.11,
      },
    ],
    [
      "a narrow block: the font follows its width",
      ["qr", 1, 1, 2, 5],
      { width: 1.2, height: 4.2, caption: "QR", fontSize: 0.384 },
    ],
    ["an unknown block: its id as caption", ["promoBanner", 1, 1, 24, 3], { caption: "promoBanner" }],
  ])("%s", (_name, entry, expected) => {
    const rect = presetThumbnailGeometry([entry]).rects[0];
    for (const [key, value] of Object.entries(expected)) {
      if (typeof value === "number") expect(rect?.[key as keyof typeof rect]).toBeCloseTo(value, 6);
      else expect(rect?.[key as keyof typeof rect]).toBe(value);
    }
  });
});
