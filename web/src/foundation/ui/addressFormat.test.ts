import { describe, expect, it } from "vitest";
import {
  cityLabel,
  isFieldShown,
  isPostalCodePlausible,
  pickFromPlaces,
  postalCodeLabel,
  shouldLookUpPostalCode,
  stateLabel,
  type AddressFormat,
} from "./addressFormat";

const us: AddressFormat = {
  fields: ["street", "postalCode", "city", "state"],
  required: ["street"],
  postalCodeType: "zip",
  stateType: "state",
  cityType: "city",
  postalCodePattern: "\\d{5}(?:-\\d{4})?",
};

describe("postal codes", () => {
  it.each<[string, AddressFormat | null, string, boolean, boolean]>([
    ["matching", us, " 10001 ", true, true],
    [
      "lower-case against an upper-case pattern",
      { ...us, postalCodePattern: "[A-Z]{2}\\d" },
      "ab1",
      true,
      true,
    ],
    ["not matching", us, "1000", false, false],
    ["only a prefix matches", us, "10001x", false, false],
    ["empty", us, "", true, false],
    ["no pattern", { ...us, postalCodePattern: null }, "anything", true, false],
    ["broken pattern", { ...us, postalCodePattern: "([" }, "anything", true, false],
    ["no format", null, "x", true, false],
  ])("%s", (_case, format, code, plausible, lookUp) => {
    expect(isPostalCodePlausible(format, code)).toBe(plausible);
    expect(shouldLookUpPostalCode(format, code)).toBe(lookUp);
  });
});

describe("pickFromPlaces", () => {
  const towns = (names: string[], state = "Bihar") => names.map((city) => ({ city, state }));
  it.each<
    [
      string,
      Parameters<typeof pickFromPlaces>[0],
      Parameters<typeof pickFromPlaces>[1],
      ReturnType<typeof pickFromPlaces>,
    ]
  >([
    ["one city fills city and state", towns(["Patna"]), {}, { city: "Patna", state: "Bihar", choices: [] }],
    [
      "same city in other case counts once",
      towns(["Austin", "AUSTIN"], "Texas"),
      {},
      { city: "Austin", state: "Texas", choices: [] },
    ],
    [
      "three towns are offered, none filled",
      towns(["A", "B", "C"]),
      { state: "X" },
      { choices: towns(["A", "B", "C"]) },
    ],
    ["a typed city gets no choices", towns(["A", "B", "C"]), { city: "Mine", state: "X" }, { choices: [] }],
    [
      "twelve towns offer the first eight",
      towns("ABCDEFGHIJKL".split("")),
      { state: "X" },
      { choices: towns("ABCDEFGH".split("")) },
    ],
    [
      "two states fill no state",
      [
        { city: "A", state: "S1" },
        { city: "A", state: "S2" },
      ],
      { city: "A" },
      { choices: [] },
    ],
    [
      "empty states ignored",
      [
        { city: "A", state: "" },
        { city: "B", state: "S" },
      ],
      { city: "A" },
      { state: "S", choices: [] },
    ],
  ])("%s", (_case, places, current, expected) => {
    expect(pickFromPlaces(places, current)).toEqual(expected);
  });
});

describe("labels and shown fields", () => {
  it("labels follow the format's types, with general ones for others", () => {
    expect(postalCodeLabel(us)[1]).toBe("ZIP code");
    expect(postalCodeLabel({ ...us, postalCodeType: "postcode" })[1]).toBe("Postal code");
    expect(stateLabel({ ...us, stateType: "emirate" })[1]).toBe("Emirate");
    expect(stateLabel(null)[1]).toBe("State / Province");
    expect(cityLabel({ ...us, cityType: "post_town" })[1]).toBe("Post town");
    expect(cityLabel({ ...us, cityType: "constructor" })[1]).toBe("City");
  });

  it.each<[string, AddressFormat | null, string | null, boolean]>([
    ["used by the format", us, "", true],
    ["no format shows everything", null, null, true],
    ["unused and empty", { ...us, fields: ["street"] }, " ", false],
    ["unused but holding a value", { ...us, fields: ["street"] }, "Region X", true],
  ])("region %s", (_case, format, value, shown) => {
    expect(isFieldShown(format, format === us ? "postalCode" : "region", value)).toBe(shown);
  });
});
