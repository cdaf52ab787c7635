import { describe, expect, it } from "vitest";
import type { DataTableColumn, TableRow } from "./columnTypes";
import { buildTableCsv, csvFileName, neutraliseFormula } from "./csvExport";

type Row = TableRow & { name?: unknown; amount?: unknown; note?: unknown };

const columns: DataTableColumn<Row>[] = [
  { key: "name", label: "Name" },
  { key: "amount", label: 'Amount "net"', csvValue: (row) => String(row.amount ?? "") },
  { key: "note", label: <b>Note</b>, labelText: "Note", defaultHidden: true },
  { key: "actions", label: "" },
];

describe("buildTableCsv", () => {
  it("quotes every field, doubles quotes, keeps commas and line breaks in one field", () => {
    const rows: Row[] = [
      { id: 1, name: 'Acme, "Inc"', amount: 12.5, note: "two\nlines" },
      { id: 2, name: null, amount: -3 },
    ];
    expect(buildTableCsv(rows, columns)).toBe(
      ['"Name","Amount ""net""","Note"', '"Acme, ""Inc""","12.5","two\nlines"', '"","-3",""'].join("\n"),
    );
  });

  it("has no byte-order mark and no line feed after the last line", () => {
    const text = buildTableCsv([{ id: 1, name: "a" }], columns);
    expect(text.charCodeAt(0)).toBe(0x22);
    expect(text.endsWith("\n")).toBe(false);
    expect(buildTableCsv([], columns)).toBe('"Name","Amount ""net""","Note"');
  });
});

describe("formula cells", () => {
  it.each([
    ["=SUM(A1:A9)", "'=SUM(A1:A9)"],
    ["+31 6 1234", "'+31 6 1234"],
    ["-x", "'-x"],
    ["@cmd", "'@cmd"],
    ['=HYPERLINK("http://x")', `'=HYPERLINK("http://x")`],
    ["-12", "-12"],
    ["-1,234.56", "-1,234.56"],
    ["-0.5", "-0.5"],
    ["12", "12"],
    ["a=b", "a=b"],
    ["", ""],
  ])("%s → %s", (cell, expected) => {
    expect(neutraliseFormula(cell)).toBe(expected);
  });

  it("reach the file prefixed and quoted", () => {
    expect(buildTableCsv([{ id: 1, name: '=1+"2"', amount: -7 }], columns).split("\n")[1]).toBe(
      `"'=1+""2""","-7",""`,
    );
  });
});

describe("csvFileName", () => {
  it.each([
    ["accounts", "accounts.csv"],
    ["accounts.csv", "accounts.csv"],
    ["accounts.CSV", "accounts.CSV"],
  ])("%s → %s", (name, expected) => {
    expect(csvFileName(name)).toBe(expected);
  });
});
