import { describe, expect, it } from "vitest";
import { readGeneratorOptions } from "./generatorApi";

describe("readGeneratorOptions", () => {
  it("drops entries without a text name and gives a sample without a line list no lines", () => {
    const options = readGeneratorOptions({
      templates: [{ name: "default", preview: "/t.svg" }, { name: 3 }, "vivid", null, { name: "grey" }],
      layouts: [{ name: "compact", label: "Compact", preview: "/l.svg" }, { label: "No name" }],
      samples: [
        {
          name: "shop",
          label: "Shop",
          lines: [{ description: "Mug" }, "junk"],
          layout: "compact",
          template: "modern",
        },
        { name: "bare", lines: "none" },
      ],
    });
    expect(options.templates).toEqual([
      { name: "default", preview: "/t.svg" },
      { name: "grey", preview: null },
    ]);
    expect(options.layouts).toEqual([{ name: "compact", label: "Compact", preview: "/l.svg" }]);
    expect(options.samples.map((sample) => [sample.name, sample.lines])).toEqual([
      ["shop", [{ description: "Mug" }]],
      ["bare", []],
    ]);
    expect(options.samples[1]).toMatchObject({ label: "bare", layout: "", template: "", notes: "" });
  });

  it.each([null, "text", [], { templates: "no" }])("reads %j as empty lists", (body) => {
    expect(readGeneratorOptions(body)).toEqual({ templates: [], layouts: [], samples: [] });
  });
});
