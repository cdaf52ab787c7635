import { describe, expect, it } from "vitest";
import { parseSearchValue } from "./searchValues";

describe("parseSearchValue", () => {
  it.each<[string, unknown]>([
    ["2", 2],
    ["-4.5", -4.5],
    ["true", true],
    ["null", null],
    ['"quote"', "quote"],
    ['["name","email"]', ["name", "email"]],
    ["12345678901234567890123", "12345678901234567890123"],
    ["9007199254740993", "9007199254740993"],
    ["007", "007"],
    ["1e3", "1e3"],
    ["1.50", "1.50"],
    ["acme", "acme"],
    ["", ""],
  ])("%j reads as %j", (raw, expected) => {
    expect(parseSearchValue(raw)).toEqual(expected);
  });
});
