import { describe, expect, it } from "vitest";
import type { DesignTemplate } from "../model/designFormat";
import {
  formatDesignMoney,
  formatTotalQuantity,
  shownTableColumns,
  tableColumnWidths,
} from "./documentTableLayout";

function template(extra: Partial<DesignTemplate> = {}): DesignTemplate {
  return { blocks: {}, columns: [], grid: { config: {}, placements: [] }, page: {}, ...extra };
}

const allOn = { showQuantity: true, showUnitPrice: true, showAmountTotal: true, showRowNumber: true };

describe("line table columns", () => {
  it.each<[string, Partial<DesignTemplate>, Record<string, unknown>, string[]]>([
    ["the standard order", {}, allOn, ["rowNumber", "productName", "quantity", "unitPrice", "amountTotal"]],
    [
      "the template's order first",
      { columns: ["amountTotal", "productName"] },
      allOn,
      ["amountTotal", "productName", "rowNumber", "quantity", "unitPrice"],
    ],
    [
      "a table placement's own order wins",
      {
        columns: ["amountTotal"],
        grid: {
          config: {},
          placements: [
            {
              id: "t",
              blockId: "documentTable",
              col: 1,
              row: 1,
              colSpan: 24,
              rowSpan: 4,
              columns: ["quantity"],
            },
          ],
        },
      },
      allOn,
      ["quantity", "rowNumber", "productName", "unitPrice", "amountTotal"],
    ],
    ["a missing show flag hides the column", {}, { showUnitPrice: true }, ["productName", "unitPrice"]],
    ["unknown fields are left out", { columns: ["bogus", "productName"] }, {}, ["productName"]],
  ])("%s", (_, extra, flags, expected) => {
    expect(shownTableColumns(template(extra), flags)).toEqual(expected);
  });

  it.each([
    [["productName", "quantity"], undefined, { productName: (8 / 9.4) * 100, quantity: (1.4 / 9.4) * 100 }],
    [["productName", "quantity"], { quantity: 30 }, { productName: (8 / 9.4) * 100, quantity: 30 }],
    [
      ["productName", "quantity"],
      { quantity: 0 },
      { productName: (8 / 9.4) * 100, quantity: (1.4 / 9.4) * 100 },
    ],
  ])("widths of %o with %o", (columns, stored, expected) => {
    const widths = tableColumnWidths(columns, stored);
    for (const [field, width] of Object.entries(expected)) expect(widths[field]).toBeCloseTo(width, 6);
  });
});

describe("money on the canvas", () => {
  it.each<[unknown, Record<string, string>, boolean, string]>([
    [1234.5, { currencySymbol: "€", decimalSymbol: ",", thousandSymbol: "." }, true, "€ 1.234,50"],
    ["1234.5", { decimalSymbol: "," }, false, "1.234,5"],
    [1234567.891, { currencySymbol: "$" }, true, "$ 1,234,567.89"],
    [-20, {}, true, "-20.00"],
    ["385", { decimalSymbol: ".", thousandSymbol: " " }, false, "385"],
    ["n/a", {}, true, "n/a"],
  ])("%o with %o", (value, format, fixed, expected) => {
    expect(formatDesignMoney(value, format, fixed)).toBe(expected);
  });
});

describe("the total quantity on the canvas", () => {
  it.each<[string[], Record<string, string>, string]>([
    [["1.1", "2.2"], {}, "3.3"],
    [["0.1", "0.2"], { decimalSymbol: ",", currencySymbol: "€" }, "0,3"],
    [["1000", "0.5", "n/a"], { decimalSymbol: "," }, "1.000,5"],
    [["2", "-0.75"], {}, "1.25"],
    [[], {}, "0"],
  ])("%o with %o reads %s", (quantities, format, expected) => {
    const lines = quantities.map((value) => ({ quantity: { value } }));
    expect(formatTotalQuantity(lines, format)).toBe(expected);
  });

  it("shows a sum of amounts without binary noise", () => {
    expect(formatDesignMoney(0.1 + 0.2, {}, false)).toBe("0.3");
  });
});
