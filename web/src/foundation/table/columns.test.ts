import { describe, expect, it } from "vitest";
import type { DataTableColumn } from "./columnTypes";
import { columnsToFit, columnVisibility, headerClassOf, orderColumns, type DrawnColumn } from "./columns";

const columns: DataTableColumn[] = [
  { key: "select", label: "" },
  { key: "name", label: "Name" },
  { key: "city", label: "City", defaultHidden: true },
  { key: "amount", label: "Amount", cellClassName: "text-end fw-bold" },
  { key: "actions", label: "" },
];

const keys = (list: DataTableColumn[]) => list.map((column) => column.key);

describe("orderColumns", () => {
  it.each<[string, { key: string; visible: boolean }[], string[]]>([
    ["no stored columns: the page's order", [], ["select", "name", "city", "amount", "actions"]],
    [
      "stored order, gone and repeated keys skipped, new ones after",
      [
        { key: "amount", visible: true },
        { key: "gone", visible: true },
        { key: "name", visible: false },
        { key: "amount", visible: false },
      ],
      ["amount", "name", "select", "city", "actions"],
    ],
  ])("%s", (_case, stored, expected) => {
    expect(keys(orderColumns(columns, stored))).toEqual(expected);
  });
});

describe("columnVisibility", () => {
  const stored = [
    { key: "name", visible: false },
    { key: "city", visible: true },
  ];
  it.each([
    ["name", stored, false],
    ["city", stored, true],
    ["amount", stored, true],
    ["city", [], false],
  ] as const)("%s", (key, list, expected) => {
    const column = columns.find((entry) => entry.key === key) as DataTableColumn;
    expect(columnVisibility(column, [...list])).toBe(expected);
  });
});

describe("headerClassOf", () => {
  it.each([
    [{ key: "a", label: "", cellClassName: "text-end small" }, "text-end"],
    [{ key: "a", label: "", cellClassName: "text-center" }, "text-center"],
    [{ key: "a", label: "", cellClassName: "text-end", headerClassName: "x" }, "x"],
    [{ key: "a", label: "" }, undefined],
  ])("%o", (column, expected) => {
    expect(headerClassOf(column)).toBe(expected);
  });
});

describe("columnsToFit", () => {
  const drawn: DrawnColumn[] = [
    { key: "number", width: 100 },
    { key: "contact", fitPriority: 2, width: 120 },
    { key: "tax", fitPriority: 1, width: 80 },
    { key: "discount", fitPriority: 2, width: 70 },
    { key: "created", fitPriority: 3, width: 100 },
    { key: "actions", width: 110 },
  ];
  it.each<[string, number, string[]]>([
    ["a table that fits sets nothing aside", 0, []],
    ["one pixel too wide: the highest priority goes", 1, ["created"]],
    ["exactly its width is enough", 100, ["created"]],
    ["of equal priorities the later column goes first", 101, ["created", "discount"]],
    ["then the earlier one, then the lower priority", 291, ["created", "discount", "contact", "tax"]],
    [
      "columns without a priority never go, even when it still does not fit",
      1000,
      ["created", "discount", "contact", "tax"],
    ],
  ])("%s", (_case, excess, expected) => {
    expect(columnsToFit(drawn, excess)).toEqual(expected);
  });
});
