import { describe, expect, it } from "vitest";
import {
  agingSegments,
  changeCaption,
  deliverySegments,
  homeDashboardSections,
  marginText,
  setupProgress,
  visibleCharts,
  visibleSections,
} from "./dashboardModel";

const full = { performance: {}, cash: {}, stock: {} };
const layout = (order: string[], hidden: string[] = [], available: string[] = []) => ({
  order,
  hidden,
  available,
});

describe("visibleSections", () => {
  it.each([
    ["the default order without a layout", full, layout([]), [...homeDashboardSections], []],
    [
      "performance null is left out",
      { ...full, performance: null },
      layout([]),
      homeDashboardSections.slice(1),
      [],
    ],
    [
      "performance null leaves the Hidden line too",
      { cash: {}, stock: {}, performance: null },
      layout([...homeDashboardSections], ["performance", "quotes"], [...homeDashboardSections]),
      homeDashboardSections.filter((key) => key !== "performance" && key !== "quotes"),
      ["quotes"],
    ],
    [
      "the layout's order wins over the default",
      full,
      layout(["analysis", "invoices", "cash"], ["cash"]),
      ["analysis", "invoices"],
      ["cash"],
    ],
    [
      "stock absent is left out",
      { performance: {}, cash: {} },
      layout(["stock", "invoices"]),
      ["invoices"],
      [],
    ],
  ])("%s", (_name, data, given, shown, hidden) => {
    expect(visibleSections(data, given)).toEqual({ shown, hidden });
  });
});

describe("changeCaption", () => {
  it.each([
    ["nothing last month", 500, 0, "up", { text: "Nothing last month to compare", tone: "muted" }],
    ["costs up 12.4 %", 112.4, 100, "down", { text: "+12% vs last month", tone: "danger" }],
    ["revenue up", 150, 100, "up", { text: "+50% vs last month", tone: "success" }],
    ["costs down", 80, 100, "down", { text: "-20% vs last month", tone: "success" }],
    ["a change rounding to 0", 100.3, 100, "up", { text: "0% vs last month", tone: "muted" }],
    ["profit from a loss upward", 50, -100, "up", { text: "+150% vs last month", tone: "success" }],
  ] as const)("%s", (_name, current, previous, goodWhen, caption) => {
    expect(changeCaption(current, previous, goodWhen)).toMatchObject(caption);
  });
});

describe("marginText", () => {
  it.each([
    [25, 100, "25%", false],
    [10, 0, "—", false],
    [-33.4, 100, "-33%", true],
  ])("profit %d on revenue %d reads %s", (profit, revenue, text, negative) => {
    expect(marginText(profit, revenue)).toEqual({ text, negative });
  });
});

describe("agingSegments", () => {
  it("says nothing is outstanding when every bucket is zero", () => {
    expect(agingSegments([{ label: "0-30", count: 0, amount: 0 }])).toBeNull();
  });

  it("keeps a bucket with a count but no amount as a row without a segment", () => {
    const aging = agingSegments([
      { label: "0-30", count: 1, amount: 300 },
      { label: "31-60", count: 2, amount: 0 },
      { label: "61-90", count: 1, amount: 100 },
    ]);
    expect(aging?.rows.map((row) => row.label)).toEqual(["0-30", "31-60", "61-90"]);
    expect(aging?.segments.map((segment) => [segment.label, segment.width, segment.tone])).toEqual([
      ["0-30", 75, "success"],
      ["61-90", 25, "orange"],
    ]);
  });
});

describe("deliverySegments", () => {
  it.each([
    [[{ label: "0-7", count: 0 }], null],
    [
      [
        { label: "0-7", count: 3 },
        { label: "8-14", count: 1 },
      ],
      [75, 25],
    ],
  ])("%o", (buckets, widths) => {
    const segments = deliverySegments(buckets);
    expect(segments === null ? null : segments.map((segment) => segment.width)).toEqual(widths);
  });
});

describe("setup progress and charts", () => {
  it("counts done steps in whole percent", () => {
    expect(setupProgress({ a: true, b: false, c: true }, ["a", "b", "c", "d", "e"])).toEqual({
      done: 2,
      progress: 40,
    });
  });

  it.each([
    ["default order", layout([]), undefined, ["a", "b", "c"], []],
    ["the service's suggestion", layout([], ["c"]), ["c", "b", "a"], ["b", "a"], ["c"]],
    ["the layout's order", layout(["b", "a", "c"], ["a"]), ["c", "b", "a"], ["b", "c"], ["a"]],
    [
      "everything hidden",
      layout(["a", "b", "c"], ["a", "b", "c"]),
      undefined,
      ["a", "b", "c"].filter(() => false),
      ["a", "b", "c"],
    ],
  ])("%s", (_name, given, sort, shown, hidden) => {
    expect(visibleCharts(["a", "b", "c"], given, sort)).toEqual({ shown, hidden });
  });
});
