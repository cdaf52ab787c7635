import { describe, expect, it } from "vitest";
import { countryName } from "./countryName";

describe("countryName", () => {
  it.each([
    ["NL", "en", "Netherlands"],
    [" nl ", "en", "Netherlands"],
    ["DE", "de", "Deutschland"],
    ["DE", null, "Germany"],
    ["", "en", ""],
    [null, "en", ""],
    ["Holland", "en", "Holland"],
    ["QQ", "en", "QQ"],
    // A language the browser cannot read keeps the code as stored, as often as it is asked.
    ["NL", "not a language!", "NL"],
    ["NL", "not a language!", "NL"],
  ])("%j in %j is %j", (code, language, expected) => {
    expect(countryName(code, language)).toBe(expected);
  });

  it("keeps each language's names apart", () => {
    expect([countryName("ES", "en"), countryName("ES", "es"), countryName("ES", "en")]).toEqual([
      "Spain",
      "España",
      "Spain",
    ]);
  });
});
