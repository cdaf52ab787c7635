import { describe, expect, it } from "vitest";
import { fillPlaceholders, periodLabel, snapshotTotal, weightedThen } from "./forecast";

describe("weightedThen", () => {
  it.each([
    ["a higher value now", 1250, 1000, "1,000.00 (+250.00)"],
    ["a month the snapshot lacks", 1250, undefined, "new"],
    ["the same value", 500, 500, "500.00 (±0.00)"],
    ["a lower value now, with a minus sign", 400, 1000.5, "1,000.50 (\u2212600.50)"],
    ["a change below a cent rounded away", 100.004, 100, "100.00 (±0.00)"],
  ])("%s", (_case, current, then, expected) => {
    expect(weightedThen(current, then, "new", "en-US")).toBe(expected);
  });
});

describe("snapshotTotal", () => {
  const snapshot = new Map([
    ["2026-03", 100],
    ["2026-04", 50],
    ["2025-12", 999],
  ]);
  it.each([
    ["only the periods shown that it holds", ["2026-03", "2026-04", "2026-05"], 150],
    ["none of them", ["2026-05"], undefined],
  ])("sums %s", (_case, periods, expected) => {
    expect(snapshotTotal(periods, snapshot)).toBe(expected);
  });
});

describe("texts", () => {
  it("shows a period as short month and year", () => {
    expect(periodLabel("2026-03", "en-US")).toBe("Mar 2026");
  });
  it("fills single-brace markers and leaves unknown ones", () => {
    expect(fillPlaceholders("{count} deal(s) worth {best} {other}", { count: 3, best: "1.00" })).toBe(
      "3 deal(s) worth 1.00 {other}",
    );
  });
});
