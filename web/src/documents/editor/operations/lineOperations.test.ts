import { describe, expect, it } from "vitest";
import type { DocumentTaxCode } from "../../api/documentSchemas";
import {
  emptyDocumentForm,
  newDocumentLine,
  type DocumentForm,
  type DocumentLine,
} from "../../model/documentForm";
import * as ops from "./lineOperations";

const taxCodes: DocumentTaxCode[] = [
  { id: "21", label: "21%", code: "V21", percentage: 21, taxCodeType: "vat" },
  { id: "eu", label: "EU reverse charge", code: "VEU", percentage: 0, taxCodeType: "vat_reverse_eu" },
];

const line = (fields: Partial<DocumentLine> = {}): DocumentLine => ({ ...newDocumentLine(0), ...fields });
const form = (lines: DocumentLine[], fields: Partial<DocumentForm> = {}): DocumentForm => ({
  ...emptyDocumentForm(new Date(2026, 0, 1)),
  ...fields,
  lines: lines.map((entry, index) => ({ ...entry, sortOrder: index })),
});
const descriptions = (value: DocumentForm) => value.lines.map((entry) => entry.description);
const orders = (value: DocumentForm) => value.lines.map((entry) => entry.sortOrder);

describe("line operations", () => {
  const abc = form([line({ description: "a" }), line({ description: "b" }), line({ description: "c" })]);

  it.each([
    ["insertLine(1)", (value: DocumentForm) => ops.insertLine(value, 1), ["a", "", "b", "c"]],
    ["removeLine(0)", (value: DocumentForm) => ops.removeLine(value, 0), ["b", "c"]],
    ["duplicateLine(0)", (value: DocumentForm) => ops.duplicateLine(value, 0), ["a", "a", "b", "c"]],
    ["reorderLines(0, 2)", (value: DocumentForm) => ops.reorderLines(value, 0, 2), ["b", "c", "a"]],
    ["reorderLines(2, 0)", (value: DocumentForm) => ops.reorderLines(value, 2, 0), ["c", "a", "b"]],
    [
      "insertLinesBelow(0)",
      (value: DocumentForm) => ops.insertLinesBelow(value, 0, [{ description: "x" }, { description: "y" }]),
      ["a", "x", "y", "b", "c"],
    ],
    ["addLine", ops.addLine, ["a", "b", "c", ""]],
  ])("%s keeps the order consistent", (_name, operation, expected) => {
    const next = operation(abc);
    expect(descriptions(next)).toEqual(expected);
    expect(orders(next)).toEqual(expected.map((_entry, index) => index));
    expect(new Set(next.lines.map((entry) => entry.clientKey)).size).toBe(expected.length);
  });

  it("moves keep each line's own key, so row state follows the line", () => {
    const moved = ops.reorderLines(abc, 0, 2);
    expect(moved.lines.map((entry) => entry.clientKey)).toEqual(
      [abc.lines[1], abc.lines[2], abc.lines[0]].map((entry) => entry?.clientKey),
    );
  });

  it.each([
    [ops.addTextLine, 0, ""],
    [ops.addSubTotalLine, 2, null],
    [ops.addDepositLine, 3, null],
    [ops.addHeaderLine, 4, ""],
  ])("appends a line of type %#", (operation, lineType, extraText) => {
    const next = operation(abc);
    expect(next.lines[3]).toMatchObject({ lineType, extraText, sortOrder: 3 });
  });

  it("duplicates hour invoicing without its id or hours", () => {
    const next = ops.duplicateLine(form([line({ id: "9", timesheetIds: "1,2", description: "h" })]), 0);
    expect(next.lines[1]).toMatchObject({ id: null, timesheetIds: null, description: "h" });
    expect(next.lines[0]).toMatchObject({ id: "9", timesheetIds: "1,2" });
  });

  it("spreads an EU reverse-charge code to every product line, not to text or subtotal lines", () => {
    const start = form([line(), line(), line({ lineType: 0 }), line({ lineType: 2 })]);
    const next = ops.setLine(start, 1, { taxCodeId: "eu" }, taxCodes);
    expect(next.lines.map((entry) => entry.taxCodeId)).toEqual(["eu", "eu", null, null]);
    const other = ops.setLine(start, 1, { taxCodeId: "21", taxPercentage: 21 }, taxCodes);
    expect(other.lines.map((entry) => entry.taxCodeId)).toEqual([null, "21", null, null]);
  });

  it.each([
    // existing line, imported product line, imported text line
    [true, [true, true, false]],
    [false, [false, false, false]],
  ])("imports product lines under the document's reverse charge (%s)", (reverse, expected) => {
    const start = form([line({ taxReverse: reverse })]);
    const next = ops.importLines(start, [{ description: "x" }, { lineType: 0, taxReverse: false }]);
    expect(next.lines.map((entry) => entry.taxReverse)).toEqual([
      ...expected.slice(0, 1),
      expected[1],
      false,
    ]);
  });

  it("replaces a line by a product group's products", () => {
    const next = ops.insertGroupLines(
      abc,
      1,
      [
        { productId: "p1", name: "Bolt", salePrice: "0.5", taxCodeId: "21", quantityDefault: "4" },
        { productId: "p2", name: "Nut", description: "Hex nut", discountType: "amount", discount: 1 },
      ],
      taxCodes,
    );
    expect(descriptions(next)).toEqual(["a", "Bolt", "Hex nut", "c"]);
    expect(next.lines[1]).toMatchObject({
      priceUnit: "0.5",
      taxPercentage: 21,
      quantity: "4",
      discount: "0",
    });
    expect(next.lines[2]).toMatchObject({
      priceUnit: "0.00",
      taxPercentage: 0,
      quantity: "1",
      discountType: "amount",
    });
    expect(orders(next)).toEqual([0, 1, 2, 3]);
  });

  it.each([
    [true, "121.00", 21, true, "100.00"],
    [false, "10.00", 21, true, "12.10"],
    [false, "0.0125", 0, true, "0.0125"],
    [true, "10.00", 21, true, "8.26"],
    [false, "3.333", 10, true, "3.67"],
    [false, "-10.00", 21, true, "-12.10"],
    [false, "10.00", 21, false, "10.00"],
  ])(
    "switching from gross %s, %s at %s %% with convert %s gives %s",
    (gross, price, rate, convert, expected) => {
      const next = ops.togglePriceIncludesVat(
        form([line({ priceUnit: price, taxPercentage: rate })], { priceIncludesVat: gross }),
        convert,
      );
      expect(next.priceIncludesVat).toBe(!gross);
      expect(next.lines[0]?.priceUnit).toBe(expected);
    },
  );

  it("sets reverse charge on every product line", () => {
    const next = ops.setReverseCharge(form([line(), line({ lineType: 0 })]), true);
    expect(next.lines.map((entry) => entry.taxReverse)).toEqual([true, false]);
  });
});
