import { describe, expect, it } from "vitest";
import { assetFigures } from "./assetFigures";

const period = (status: string, accumulatedDepreciation: number, netBookValue: number) => ({
  status,
  accumulatedDepreciation,
  netBookValue,
});

describe("assetFigures", () => {
  it.each([
    ["no schedule", [], { netBookValue: 1200, accumulatedDepreciation: 0, periodsRemaining: 0 }],
    [
      "nothing posted",
      [period("planned", 100, 1100), period("planned", 200, 1000)],
      { netBookValue: 1200, accumulatedDepreciation: 0, periodsRemaining: 2 },
    ],
    [
      "the first period posted",
      [period("posted", 100, 1100), period("planned", 200, 1000), period("planned", 300, 900)],
      { netBookValue: 1100, accumulatedDepreciation: 100, periodsRemaining: 2 },
    ],
    [
      "everything posted",
      [period("posted", 100, 1100), period("posted", 200, 1000)],
      { netBookValue: 1000, accumulatedDepreciation: 200, periodsRemaining: 0 },
    ],
  ])("%s", (_case, schedule, expected) => {
    expect(assetFigures(1200, schedule)).toEqual(expected);
  });
});
