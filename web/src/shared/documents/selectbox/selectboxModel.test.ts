import { describe, expect, it } from "vitest";
import { movedIds, newItemForm, pickLanguage } from "./selectboxModel";

const languages = (...values: string[]) => values.map((value) => ({ value, label: value }));

describe("pickLanguage", () => {
  it.each([
    ["the option equal to the default", languages("en", "nl-BE", "nl"), "nl-BE", "nl-BE"],
    ["the first sharing the default's two letters", languages("en", "nl"), "nl-BE", "nl"],
    ["the first sharing them, ignoring case", languages("en", "NL"), "nl-BE", "NL"],
    ["the first option when none matches", languages("en", "nl"), "fr", "en"],
    ["the first option without a default", languages("de", "en"), undefined, "de"],
    ["nothing without options", [], "nl", ""],
  ])("picks %s", (_name, options, fallback, expected) => {
    expect(pickLanguage(options, fallback)).toBe(expected);
  });
});

describe("newItemForm", () => {
  it.each([
    ["an empty list", [], 1],
    ["a list whose largest sort is 7", [{ selectboxSort: 3 }, { selectboxSort: 7 }, { selectboxSort: 2 }], 8],
  ])("sorts a new item of %s after the rest", (_name, rows, sort) => {
    expect(newItemForm(rows, languages("en"))).toEqual({
      selectboxValue: "",
      languageCode: "en",
      selectboxSort: sort,
      isDefault: false,
      isHidden: false,
    });
  });
});

describe("movedIds", () => {
  it.each([
    ["up from the middle", 1, -1, ["b", "a", "c"]],
    ["down from the middle", 1, 1, ["a", "c", "b"]],
    ["up from the top", 0, -1, null],
    ["down from the bottom", 2, 1, null],
  ] as const)("moves %s", (_name, index, direction, expected) => {
    expect(movedIds(["a", "b", "c"], index, direction)).toEqual(expected);
  });
});
