import { describe, expect, it } from "vitest";
import { parseSortSetting } from "./sortSetting";

describe("parseSortSetting", () => {
  it.each([
    ["name asc", { field: "name", direction: "asc" }],
    ["documentNumber DESC", { field: "documentNumber", direction: "desc" }],
    ["  date   dEsC  ", { field: "date", direction: "desc" }],
    ["name", { field: "name", direction: "asc" }],
    ["name descending", { field: "name", direction: "asc" }],
    ["name\tdesc extra", { field: "name", direction: "desc" }],
    ["", null],
    ["   ", null],
    [null, null],
    [undefined, null],
    [42, null],
  ])("%j gives %j", (setting, expected) => {
    expect(parseSortSetting(setting)).toEqual(expected);
  });
});
