import { describe, expect, it } from "vitest";
import type { FreeSample } from "../api/generatorApi";
import { freeTemplateLabel, replacesWithoutAsking } from "./GeneratorDesignPanel";
import { emptyLine, type FreeLine } from "./generatorModel";
import { logoProblem, maxLogoBytes } from "./LogoPicker";

const shop: FreeSample = {
  name: "shop",
  label: "Shop",
  preview: null,
  icon: null,
  layout: "compact",
  template: "modern",
  notes: "",
  lines: [
    { description: "Mug", quantity: "12", unitPrice: "8.50", taxPercentage: "20" },
    { description: "Delivery", quantity: "1", unitPrice: "9.95", taxPercentage: "20" },
  ],
};
const line = (fields: Partial<FreeLine>): FreeLine => ({ ...emptyLine(), ...fields });
const shopLines = shop.lines.map((fields) => line(fields as Partial<FreeLine>));

describe("replacing lines with a sample", () => {
  it.each([
    ["nothing typed", [emptyLine()], undefined, true],
    ["only a quantity typed", [line({ quantity: "4" })], undefined, true],
    ["the last sample's lines untouched", shopLines, shop, true],
    ["the same lines with an empty line added", [...shopLines, emptyLine()], shop, true],
    ["a description edited", [line({ ...shopLines[0], description: "Blue mug" }), shopLines[1]], shop, false],
    ["a line removed", [shopLines[0]], shop, false],
    ["typed lines and no sample applied", [line({ description: "Work" })], undefined, false],
  ])("%s: replaces without asking is %s", (_, lines, last, expected) => {
    expect(replacesWithoutAsking(lines as FreeLine[], last)).toBe(expected);
  });
});

describe("template labels", () => {
  const t = ((_key: string, options: { defaultValue: string }) => options.defaultValue) as never;
  it.each([
    ["default", "Classic"],
    ["invert", "Dark header"],
    ["violet", "Violet"],
    ["sunset", "sunset"],
  ])("%s reads as %s", (name, label) => {
    expect(freeTemplateLabel(name, t)).toBe(label);
  });
});

describe("logo files", () => {
  it.each([
    [{ type: "image/png", size: 1000 }, null],
    [{ type: "image/jpeg", size: maxLogoBytes }, null],
    [{ type: "image/jpeg", size: maxLogoBytes + 1 }, "too_big"],
    [{ type: "image/jpeg", size: 3 * 1024 * 1024 }, "too_big"],
    [{ type: "application/pdf", size: 10 }, "not_image"],
    [{ type: "", size: 10 }, "not_image"],
  ])("%j: %s", (file, problem) => {
    expect(logoProblem(file)).toBe(problem);
  });
});
