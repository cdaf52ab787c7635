import { describe, expect, it } from "vitest";
import {
  describeFilter,
  filterOperatorsFor,
  operatorNeedsValue,
  operatorsOfDefinition,
  parseListFilters,
  serializeListFilters,
  withFilter,
  withoutField,
  type FilterDefinition,
  type ListFilter,
} from "./listFilters";

describe("describeFilter", () => {
  const text: FilterDefinition = { type: "text" };
  const number: FilterDefinition = { type: "number" };
  const date: FilterDefinition = { type: "date" };
  const status: FilterDefinition = {
    type: "enum",
    options: [
      { value: "open", label: "Open" },
      { value: "paid", label: "Paid" },
    ],
  };
  it.each<[string, ListFilter, FilterDefinition, string]>([
    ["known", { f: "name", op: "known" }, text, "Name is known"],
    ["unknown", { f: "name", op: "unknown" }, date, "Name is unknown"],
    ["contains", { f: "name", op: "contains", v: "acme" }, text, "Name contains \u201cacme\u201d"],
    [
      "does not contain",
      { f: "name", op: "not_contains", v: "x" },
      text,
      "Name does not contain \u201cx\u201d",
    ],
    ["equals", { f: "name", op: "eq", v: "Acme" }, text, "Name = Acme"],
    ["number greater", { f: "amount", op: "gt", v: "10" }, number, "Name > 10"],
    ["number less", { f: "amount", op: "lt", v: "-5" }, number, "Name < -5"],
    ["date after", { f: "date", op: "gt", v: "2024-01-31" }, date, "Name after 2024-01-31"],
    ["date before", { f: "date", op: "lt", v: "2024-01-31" }, date, "Name before 2024-01-31"],
    [
      "between",
      { f: "date", op: "between", v: "2024-01-01", v2: "2024-01-31" },
      date,
      "Name 2024-01-01 \u2013 2024-01-31",
    ],
    [
      "between one day",
      { f: "date", op: "between", v: "2024-01-05", v2: "2024-01-05" },
      date,
      "Name 2024-01-05",
    ],
    [
      "any of, unknown value as is",
      { f: "status", op: "in", vs: ["paid", "gone"] },
      status,
      "Name: Paid, gone",
    ],
  ])("%s", (_case, filter, definition, expected) => {
    expect(describeFilter(filter, definition, "Name")).toBe(expected);
  });
});

describe("parseListFilters", () => {
  it.each<[string, string | undefined, ListFilter[]]>([
    ["missing", undefined, []],
    ["empty", "", []],
    ["unreadable", "[{", []],
    ["not an array", '{"f":"a","op":"eq"}', []],
    [
      "malformed entries dropped",
      '[{"f":"a","op":"eq","v":"1"},{"op":"eq"},{"f":3},null,"x",[1],{"f":"b","op":"known"}]',
      [
        { f: "a", op: "eq", v: "1" },
        { f: "b", op: "known" },
      ],
    ],
  ])("%s", (_case, text, expected) => {
    expect(parseListFilters(text)).toEqual(expected);
  });

  it("round-trips through serializeListFilters; no filters is the empty text", () => {
    const filters: ListFilter[] = [{ f: "s", op: "in", vs: ["a", "b"] }];
    expect(parseListFilters(serializeListFilters(filters))).toEqual(filters);
    expect(serializeListFilters([])).toBe("");
  });
});

describe("applying and removing", () => {
  it("a second filter on a field replaces the first and moves to the end", () => {
    const before: ListFilter[] = [
      { f: "a", op: "eq", v: "1" },
      { f: "b", op: "known" },
    ];
    expect(withFilter(before, { f: "a", op: "gt", v: "2" })).toEqual([
      { f: "b", op: "known" },
      { f: "a", op: "gt", v: "2" },
    ]);
    expect(withoutField(before, "a")).toEqual([{ f: "b", op: "known" }]);
  });
});

describe("operators", () => {
  it.each([
    ["text", ["contains", "not_contains", "eq", "known", "unknown"]],
    ["number", ["gt", "lt", "eq", "between", "known", "unknown"]],
    ["date", ["between", "gt", "lt", "known", "unknown"]],
    ["enum", ["in", "known", "unknown"]],
  ] as const)("%s in menu order", (type, ops) => {
    expect(filterOperatorsFor(type).map((info) => info.op)).toEqual(ops);
  });

  it("ops limits the menu and keeps its order", () => {
    expect(operatorsOfDefinition({ type: "number", ops: ["between", "gt"] }).map((i) => i.op)).toEqual([
      "gt",
      "between",
    ]);
  });

  it("only known and unknown take no value", () => {
    expect(["known", "unknown", "eq", "in", "between"].map((op) => operatorNeedsValue(op as never))).toEqual([
      false,
      false,
      true,
      true,
      true,
    ]);
  });
});
