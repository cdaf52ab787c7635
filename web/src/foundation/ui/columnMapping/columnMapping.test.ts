import { describe, expect, it } from "vitest";
import {
  columnExamples,
  mappedCount,
  mappingRows,
  nothingMapped,
  setColumnField,
  type ImportInspection,
} from "./columnMapping";

const inspection: ImportInspection = {
  headers: ["Name", "SKU", "", "Colour", "Price"],
  samples: [
    ["Lamp", "P-1", "x", "", "12"],
    ["", "P-2", "y", "", "3"],
    ["Shade", "P-3", "", "", "4"],
    ["Bulb", "P-4", "", "", "5"],
  ],
  fields: { name: "Name", productNumber: "Product number", salePrice: "Sale price" },
};

const choicesOf = (mapping: (string | null)[], column: number) =>
  mappingRows(inspection, mapping)
    .find((row) => row.column === column)
    ?.choices.map((choice) => choice.value);

describe("column matching", () => {
  it.each([
    [
      "a field taken by column 2 is gone from column 5",
      ["name", "productNumber", null, null, null],
      4,
      ["name"],
    ],
    [
      "a column keeps its own field on offer",
      ["name", "productNumber", null, null, null],
      1,
      ["productNumber"],
    ],
    ["ignoring column 2 offers its field again", ["name", null, null, null, null], 4, ["name"]],
  ])("%s", (_name, mapping, column, taken) => {
    const choices = choicesOf(mapping, column) ?? [];
    for (const key of taken) {
      expect(choices.includes(key)).toBe(mapping.indexOf(key) === column);
    }
  });

  it("offers the fields in the given order, leaving out those other columns took", () => {
    expect(choicesOf(["name", "productNumber", null, null, null], 4)).toEqual(["salePrice"]);
    expect(choicesOf([null, null, null, null, null], 0)).toEqual(["name", "productNumber", "salePrice"]);
  });

  it("skips columns with an empty heading and does not count them", () => {
    const rows = mappingRows(inspection, ["name", null, null, null, "salePrice"]);
    expect(rows.map((row) => row.column)).toEqual([0, 1, 3, 4]);
    expect(mappedCount(inspection, ["name", null, null, null, "salePrice"])).toEqual({ count: 2, total: 4 });
  });

  it.each([
    [0, "Lamp · Shade · Bulb"],
    [1, "P-1 · P-2 · P-3"],
    [3, "—"],
  ])("column %i shows the examples %s", (column, text) => {
    expect(columnExamples(inspection.samples, column)).toBe(text);
  });

  it.each([
    ["a field", ["name", null], 1, "salePrice", ["name", "salePrice"]],
    ["the ignore value", ["name", "salePrice"], 1, "", ["name", null]],
    ["a column past the end", ["name"], 2, "salePrice", ["name", null, "salePrice"]],
  ])("choosing %s writes a new matching", (_name, mapping, column, value, expected) => {
    const before = [...mapping];
    expect(setColumnField(mapping, column, value)).toEqual(expected);
    expect(mapping).toEqual(before);
  });

  it.each([
    [[null, null], true],
    [[], true],
    [[null, "name"], false],
  ])("nothing mapped for %j is %s", (mapping, expected) => {
    expect(nothingMapped(mapping)).toBe(expected);
  });
});
