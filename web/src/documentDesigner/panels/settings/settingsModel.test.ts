import { describe, expect, it } from "vitest";
import type { DesignerAction } from "../../store/designerActions";
import { designerRootReducer, withEmptyHistory } from "../../store/designerRootReducer";
import { informationFieldOrder, tableColumnOrder } from "../../canvas/documentCatalogs";
import { testDesignerState } from "../testDesigner";
import {
  columnShown,
  columnsAfterHeadingDrop,
  flexKindPatch,
  flexLabelPatch,
  flexListPatch,
  settingCaption,
  tableColumnRows,
  totalsFlagBag,
  totalsRowOrder,
} from "./settingsModel";

describe("flexible field patches", () => {
  it.each<[string, string, Record<string, unknown> | undefined, unknown]>([
    ["a text column becomes a drop-down", "customTextField1", undefined, { type: "select" }],
    [
      "a text column made a drop-down goes back to its own kind",
      "customTextField1",
      { type: "select" },
      { type: null },
    ],
    ["a drop-down column becomes a text field", "customSelectField1", undefined, { type: "text" }],
    ["a drop-down column made text goes back", "customSelectField1", { type: "text" }, { type: null }],
  ])("%s", (_name, column, setting, patch) => {
    expect(flexKindPatch(column, setting)).toEqual(patch);
  });

  it.each<[string, string, string, unknown]>([
    ["a list and a label", "colours", "  Colour ", { selectDomain: "colours", label: "Colour" }],
    ["no list, an emptied label", "", "   ", { selectDomain: null, label: null }],
  ])("the list editor's save: %s", (_name, code, label, patch) => {
    expect(flexListPatch(code, label)).toEqual(patch);
  });

  it.each([
    [" Size ", { label: "Size" }],
    ["", { label: null }],
  ])("renaming to %j patches %j", (name, patch) => {
    expect(flexLabelPatch(name)).toEqual(patch);
  });

  it("a drop-down with a list stores its kind, list and label, and going back to text removes the kind", () => {
    const run = (...actions: DesignerAction[]) =>
      actions.reduce(designerRootReducer, withEmptyHistory(testDesignerState()));
    const column = "customTextField1";
    const asList = run(
      { type: "UPDATE_FLEX_FIELD", column, patch: { show: true } },
      { type: "UPDATE_FLEX_FIELD", column, patch: flexKindPatch(column, undefined) },
      { type: "UPDATE_FLEX_FIELD", column, patch: flexListPatch("colours", "Colour") },
    );
    expect(asList.document_design.flexFields[column]).toEqual({
      show: true,
      type: "select",
      selectDomain: "colours",
      label: "Colour",
    });
    const back = designerRootReducer(asList, {
      type: "UPDATE_FLEX_FIELD",
      column,
      patch: flexKindPatch(column, asList.document_design.flexFields[column]),
    });
    expect(back.document_design.flexFields[column]).toEqual({
      show: true,
      selectDomain: "colours",
      label: "Colour",
    });
  });
});

describe("switches show what the line table shows", () => {
  const design = (columns: Record<string, unknown>, settings: Record<string, unknown> = {}) => {
    const state = testDesignerState();
    return { ...state.document_design, documentColumns: columns, documentSettings: settings };
  };

  it.each<[string, Record<string, unknown>, string, boolean]>([
    ["a missing flag is off, as the table hides the column", {}, "quantity", false],
    ["a true flag is on", { showQuantity: true }, "quantity", true],
    ["the product name is always on", {}, "productName", true],
  ])("%s", (_name, columns, field, shown) => {
    expect(columnShown(design(columns), field)).toBe(shown);
  });

  it.each<[string, Record<string, unknown>, string, string]>([
    [
      "a totals flag held by the settings is read and written there",
      { showTotalTax: false },
      "showTotalTax",
      "documentSettings",
    ],
    ["a totals flag the settings lack lives in the columns", {}, "showTotalTax", "documentColumns"],
    [
      "the quantity total is always the columns'",
      { showTotalRowQuantity: true },
      "showTotalRowQuantity",
      "documentColumns",
    ],
  ])("%s", (_name, settings, flag, bag) => {
    expect(totalsFlagBag(design({}, settings), flag)).toBe(bag);
  });
});

describe("a line-table heading dropped onto another", () => {
  const template = (columns: string[] = []) => ({
    ...testDesignerState().document_design.design.template,
    columns,
  });
  it.each<[string[] | undefined, string, string, string[]]>([
    [undefined, "taxCodeId", "quantity", ["taxCodeId", "quantity"]],
    [undefined, "quantity", "amountTotal", ["amountTotal", "quantity"]],
    [["amountTotal", "productName"], "productName", "amountTotal", ["productName", "amountTotal"]],
    [undefined, "quantity", "quantity", []],
  ])("in %o, %s onto %s", (columns, dragged, target, expectedAround) => {
    const before = tableColumnRows(template(columns));
    const after = columnsAfterHeadingDrop(template(columns), dragged, target);
    if (expectedAround.length === 0) {
      expect(after).toBeNull();
      return;
    }
    expect([...(after ?? [])].sort()).toEqual([...before].sort());
    expect(after?.indexOf(dragged)).toBe(before.indexOf(target));
    const [first, second] = expectedAround;
    expect(after?.indexOf(first ?? "")).toBe((after?.indexOf(second ?? "") ?? 0) - 1);
  });
});

describe("setting captions", () => {
  it.each([
    ["showTaxNumber", {}, "Tax number"],
    ["showDocumentRelated", {}, "Document related"],
    ["showAccountId", { showAccountId: "Customer number" }, "Customer number"],
  ])("%s reads %j", (key, labels, caption) => {
    expect(settingCaption(key, labels)).toBe(caption);
  });

  it("never shows a field or column key as its caption", () => {
    for (const key of [
      ...informationFieldOrder,
      ...tableColumnOrder,
      ...totalsRowOrder.map((row) => row.flag),
    ]) {
      expect(settingCaption(key, {})).not.toMatch(/[a-z][A-Z]|_|^show/);
    }
  });
});
