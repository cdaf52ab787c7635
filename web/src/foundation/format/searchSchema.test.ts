import { describe, expect, it } from "vitest";
import {
  nonEmptySearchText,
  searchChoice,
  searchChoiceOr,
  searchFlag,
  searchPositiveInt,
  searchSchema,
  searchStringOr,
  searchText,
  searchTextList,
  searchTextOr,
} from "./searchSchema";

describe("search readers", () => {
  it.each<[string, (value: unknown) => unknown, unknown, unknown]>([
    ["text", searchText().read, "acme", "acme"],
    ["a number as text", searchText().read, 12, "12"],
    ["no text from an object", searchText().read, { a: 1 }, undefined],
    ["text fallback", searchTextOr("x").read, null, "x"],
    ["strings only", searchStringOr("").read, 7, ""],
    ["blank text is nothing", nonEmptySearchText().read, "  ", undefined],
    ["flag from text", searchFlag().read, "false", false],
    ["flag from a boolean", searchFlag().read, true, true],
    ["no flag from a number", searchFlag().read, 1, undefined],
    ["a choice", searchChoice(["a", "b"]).read, "b", "b"],
    ["not a choice", searchChoice(["a", "b"]).read, "c", undefined],
    ["choice fallback", searchChoiceOr(["a", "b"], "a").read, 3, "a"],
    ["whole number from text", searchPositiveInt(1).read, "4", 4],
    ["zero falls back", searchPositiveInt(1).read, 0, 1],
    ["a fraction falls back", searchPositiveInt(9).read, 2.5, 9],
    ["a text list", searchTextList().read, ["a", "b"], ["a", "b"]],
    ["a mixed list is nothing", searchTextList().read, ["a", 1], undefined],
  ])("%s", (_case, read, value, expected) => {
    expect(read(value)).toEqual(expected);
  });
});

describe("search schemas", () => {
  const schema = searchSchema({ q: searchTextOr(""), open: searchFlag() });

  it("keep only their keys and leave out keys that read as nothing", () => {
    expect(schema.parse({ q: "x", open: "maybe", other: 1 })).toStrictEqual({ q: "x" });
  });

  it("read anything that is not an object as no values", () => {
    expect(schema.parse(null)).toStrictEqual({ q: "" });
    expect(schema.parse("q=x")).toStrictEqual({ q: "" });
  });

  it("never read a key from the prototype", () => {
    expect(searchSchema({ toString: searchText() }).parse({})).toStrictEqual({});
  });

  it("extend with new keys and replace keys of the same name", () => {
    const extended = schema.extend({ open: searchChoice(["new"]), page: searchPositiveInt(1) });
    expect(extended.parse({ open: "new" })).toStrictEqual({ q: "", open: "new", page: 1 });
    expect(schema.parse({ open: "new" })).toStrictEqual({ q: "" });
  });
});
