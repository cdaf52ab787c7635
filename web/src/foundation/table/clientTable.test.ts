import { describe, expect, it } from "vitest";
import { applyTableChange, pageOf, searchRows, sortRows, type CellValue } from "./clientTable";

type Row = Record<string, CellValue>;
const value = (row: Row, key: string) => row[key];

describe("client table", () => {
  const rows: Row[] = [
    { name: "Émile", code: "item 10", qty: 10 },
    { name: "adam", code: "item 9", qty: null },
    { name: "Zoë", code: "", qty: 2 },
    { name: null, code: "item 1", qty: 100 },
  ];

  it.each([
    ["mil", ["name"], ["Émile"]],
    [" ITEM 1", ["code"], ["Émile", null]],
    ["", ["name"], ["Émile", "adam", "Zoë", null]],
    ["adam", [], ["Émile", "adam", "Zoë", null]],
  ])("search %j over %j", (text, keys, names) => {
    expect(searchRows(rows, text, keys, value).map((row) => row.name)).toEqual(names);
  });

  it.each([
    ["name", "asc", ["adam", "Émile", "Zoë", null]],
    ["name", "desc", ["Zoë", "Émile", "adam", null]],
    ["code", "asc", ["item 1", "item 9", "item 10", ""]],
    ["qty", "asc", [2, 10, 100, null]],
    ["qty", "desc", [100, 10, 2, null]],
  ] as const)("sort by %s %s keeps empty cells last", (key, direction, expected) => {
    expect(sortRows(rows, key, direction, value).map((row) => row[key])).toEqual(expected);
  });

  it.each([
    [9, 3, [7]],
    [0, 1, [1, 2, 3]],
    [2, 2, [4, 5, 6]],
  ])("page %i of 7 rows by 3 shows page %i", (asked, shown, expected) => {
    const seven = Array.from({ length: 7 }, (_, index) => index + 1);
    expect(pageOf(seven, asked, 3)).toEqual({ page: shown, rows: expected });
  });

  it("shows page 1 of an empty table", () => {
    expect(pageOf([], 4, 25)).toEqual({ page: 1, rows: [] });
  });

  const start = { search: "", sort: "name", direction: "asc" as const, page: 2, pageSize: 10 };
  it.each([
    [{ sort: "" }, { sort: "" }],
    [{ direction: "up" }, { direction: "asc" }],
    [{ direction: "desc" }, { direction: "desc" }],
    [{ pageSize: "x" }, { pageSize: 25 }],
    [{ page: 0 }, { page: 1 }],
    [{ search: "abc" }, { search: "abc", page: 2 }],
  ])("change %j", (change, expected) => {
    expect(applyTableChange(start, change, 25)).toEqual({ ...start, ...expected });
  });
});
