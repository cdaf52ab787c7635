// @vitest-environment jsdom
import { afterEach, describe, expect, it } from "vitest";
import {
  columnCount,
  defaultLineColumns,
  effectiveLineColumns,
  hsnColumnAvailable,
  lineColumnGroups,
  lineColumnKeys,
  loadLineColumns,
  saveLineColumns,
} from "./lineColumns";

afterEach(() => localStorage.clear());

describe("line columns", () => {
  it.each([
    ["nothing stored", null, defaultLineColumns()],
    ["unparsable text", "{oops", defaultLineColumns()],
    ["an array", "[1,2]", defaultLineColumns()],
    [
      "a partial map",
      '{"hsn":true,"rowNumber":false,"bogus":true,"profit":"yes"}',
      { ...defaultLineColumns(), hsn: true, rowNumber: false },
    ],
  ])("loads %s", (_name, stored, expected) => {
    if (stored !== null) localStorage.setItem("qv_form_columns", stored);
    expect(loadLineColumns()).toEqual(expected);
  });

  it("keeps the whole map in local storage", () => {
    const columns = { ...defaultLineColumns(), profit: true };
    saveLineColumns(columns);
    expect(JSON.parse(localStorage.getItem("qv_form_columns") ?? "")).toEqual(columns);
    expect(loadLineColumns()).toEqual(columns);
  });

  it.each([
    [false, [{ hsnCode: null }, { hsnCode: "  " }], false],
    [false, [{ hsnCode: "9405" }], true],
    [true, [], true],
  ])("HSN column with GST %s and lines %j exists: %s", (isGst, lines, expected) => {
    expect(hsnColumnAvailable(isGst, lines)).toBe(expected);
  });

  it("hides a stored HSN column where it does not exist and counts over all 21 keys", () => {
    const all = Object.fromEntries(lineColumnKeys.map((key) => [key, true])) as ReturnType<
      typeof defaultLineColumns
    >;
    expect(columnCount(effectiveLineColumns(all, true))).toEqual({ visible: 21, total: 21 });
    expect(columnCount(effectiveLineColumns(all, false))).toEqual({ visible: 20, total: 21 });
    expect(columnCount(defaultLineColumns())).toEqual({ visible: 7, total: 21 });
  });

  it("offers every key once in the chooser, HSN only where it exists", () => {
    const keys = (available: boolean) =>
      lineColumnGroups(available).flatMap((group) => group.choices.map((c) => c.key));
    expect([...keys(true)].sort()).toEqual([...lineColumnKeys].sort());
    expect(keys(false)).not.toContain("hsn");
  });
});
