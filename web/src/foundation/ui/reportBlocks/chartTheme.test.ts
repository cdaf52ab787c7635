import { describe, expect, it } from "vitest";
import { areaColor } from "./chartTheme";
import { lineDatasets } from "./LineChart";

describe("line chart colours", () => {
  it.each([
    ["rgba(54, 162, 235, 0.9)", "rgba(54, 162, 235, 0.12)"],
    ["rgba(10,20,30,1)", "rgba(10,20,30,0.12)"],
  ])("the area under %s is %s", (line, area) => {
    expect(areaColor(line)).toBe(area);
  });

  it("takes palette colours by index, fills solid lines only and dashes the dashed ones", () => {
    const sets = lineDatasets([
      { label: "This year", data: [1] },
      { label: "Last year", data: [2], dashed: true },
      { label: "Plan", data: [3], color: "rgba(1, 2, 3, 0.5)" },
      { label: "Fourth", data: [4] },
    ]);
    expect(sets.map((set) => [set.borderColor, set.fill, set.borderDash])).toEqual([
      ["rgba(54, 162, 235, 0.9)", true, []],
      ["rgba(150, 150, 150, 0.9)", false, [6, 4]],
      ["rgba(1, 2, 3, 0.5)", true, []],
      ["rgba(150, 150, 150, 0.9)", true, []],
    ]);
  });
});
