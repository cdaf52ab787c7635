import { describe, expect, it } from "vitest";
import { loadChartLibrary } from "./chartLibrary";

describe("the chart library", () => {
  it("registers the chart types the app draws and no other", async () => {
    const { Chart } = await loadChartLibrary();
    for (const type of ["line", "bar", "doughnut"]) expect(Chart.registry.getController(type)).toBeDefined();
    for (const type of ["pie", "radar", "polarArea", "scatter", "bubble"])
      expect(() => Chart.registry.getController(type)).toThrow();
    for (const scale of ["category", "linear"]) expect(Chart.registry.getScale(scale)).toBeDefined();
    expect(() => Chart.registry.getScale("time")).toThrow();
  });
});
