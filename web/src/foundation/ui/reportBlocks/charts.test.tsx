import { render, waitFor } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";
import { BarChart } from "./BarChart";
import { LineChart } from "./LineChart";

// The chart library stands in as a counter of the charts made and destroyed.
const drawn = vi.hoisted(() => ({ made: 0, destroyed: 0 }));
vi.mock("chart.js", () => ({
  ...Object.fromEntries(
    [
      "ArcElement",
      "BarController",
      "BarElement",
      "CategoryScale",
      "DoughnutController",
      "Filler",
      "Legend",
      "LinearScale",
      "LineController",
      "LineElement",
      "PointElement",
      "Tooltip",
    ].map((name) => [name, {}]),
  ),
  Chart: class {
    static register() {}
    constructor() {
      drawn.made += 1;
    }
    destroy() {
      drawn.destroyed += 1;
    }
  },
}));

describe("charts drawn from figures worked out on each render", () => {
  it("draws a bar chart again only when its figures change", async () => {
    drawn.made = 0;
    const view = render(<BarChart labels={["Jan", "Feb"]} values={[1, 2]} />);
    await waitFor(() => expect(drawn.made).toBe(1));
    // The page renders again with new arrays of the same figures: the chart stays.
    view.rerender(<BarChart labels={["Jan", "Feb"]} values={[1, 2]} />);
    view.rerender(<BarChart labels={["Jan", "Feb"]} values={[1, 2]} />);
    await Promise.resolve();
    expect(drawn.made).toBe(1);
    view.rerender(<BarChart labels={["Jan", "Feb"]} values={[1, 3]} />);
    await waitFor(() => expect(drawn.made).toBe(2));
    expect(drawn.destroyed).toBe(1);
  });

  it("draws a line chart again when only today's marker moves", async () => {
    drawn.made = 0;
    const series = () => [{ label: "Revenue", data: [1, 2, 3] }];
    const view = render(<LineChart labels={["a", "b", "c"]} series={series()} todayIndex={1} />);
    await waitFor(() => expect(drawn.made).toBe(1));
    view.rerender(<LineChart labels={["a", "b", "c"]} series={series()} todayIndex={1} />);
    await Promise.resolve();
    expect(drawn.made).toBe(1);
    view.rerender(<LineChart labels={["a", "b", "c"]} series={series()} todayIndex={2} />);
    await waitFor(() => expect(drawn.made).toBe(2));
  });
});
