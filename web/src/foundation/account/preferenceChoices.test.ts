import { describe, expect, it } from "vitest";
import { choicesOf, choiceValue, rowChoices, timeZoneChoices, timeZoneLabel } from "./preferenceChoices";

describe("preference choices", () => {
  it.each([
    ["Europe/Amsterdam", "Europe / Amsterdam"],
    ["America/Argentina/Buenos_Aires", "America / Argentina/Buenos Aires"],
    ["America/New_York", "America / New York"],
    ["UTC", "UTC"],
  ])("the time zone %s reads %s", (zone, label) => {
    expect(timeZoneLabel(zone)).toBe(label);
    expect(timeZoneChoices([zone])).toEqual([{ value: zone, label }]);
  });

  it("keeps a map's order and turns page sizes into texts", () => {
    expect(choicesOf({ "m/d/Y": "12/31/2026", "d-m-Y": "31-12-2026" })).toEqual([
      { value: "m/d/Y", label: "12/31/2026" },
      { value: "d-m-Y", label: "31-12-2026" },
    ]);
    expect(choicesOf(undefined)).toEqual([]);
    expect(rowChoices([10, 25])).toEqual([
      { value: "10", label: "10" },
      { value: "25", label: "25" },
    ]);
  });

  it.each([
    [25, "25"],
    ["d-m-Y", "d-m-Y"],
    [null, ""],
    [undefined, ""],
  ])("the value %j shows as %j", (value, text) => {
    expect(choiceValue(value)).toBe(text);
  });
});
