import { describe, expect, it } from "vitest";
import { pickerColor } from "./colorValue";

describe("pickerColor", () => {
  it.each([
    ["#12ab9F", "#12ab9F"],
    ["#fff", "#000000"],
    ["red", "#000000"],
    ["", "#000000"],
    ["#1234567", "#000000"],
  ])("%j shows %j", (typed, shown) => {
    expect(pickerColor(typed)).toBe(shown);
  });
});
