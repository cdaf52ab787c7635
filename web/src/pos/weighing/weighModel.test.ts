import { describe, expect, it } from "vitest";
import { scaleWeight, usableWeight } from "./weighModel";

const settled = (weight: number, unit: "kg" | "g" | "lb" | "oz" | null = "kg") => ({
  weight,
  unit,
  stable: true,
});

describe("the weight of a weighed line", () => {
  it.each([
    ["500 g for a product sold per kg", settled(500, "g"), 0.5],
    ["a reading without a unit is in the product's unit", settled(1.25, null), 1.25],
    ["an empty scale gives none", settled(0), null],
    ["a negative tare gives none", settled(-0.01), null],
    ["2 lb in kg", settled(2, "lb"), 0.907],
  ])("%s", (_case, reading, weight) => {
    expect(scaleWeight(reading, "kg")).toBe(weight);
  });

  it.each([
    ["an empty field takes the settled scale", "", settled(0.5), 0.5],
    [
      "an empty field waits for a settling scale",
      "",
      { weight: 0.5, unit: "kg" as const, stable: false },
      null,
    ],
    ["a typed weight beats the scale", "0,3456", settled(0.5), 0.346],
    ["zero is no weight", "0", null, null],
    ["text is no weight", "abc", settled(0.5), null],
    ["a weight that rounds to 0 is none", "0.0004", null, null],
  ])("%s", (_case, typed, reading, weight) => {
    expect(usableWeight(typed, reading, "kg")).toBe(weight);
  });
});
