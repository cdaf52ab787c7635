import { describe, expect, it } from "vitest";
import { flexFieldLabel, generalRows } from "./sidePanelRules";
import { sidePanelTabs } from "./sidePanelTabs";

const blank = { accountingCost: "", billOfEntryNumber: "" };

describe("the General tab's rows by type", () => {
  it.each([
    ["invoice", "vat_eu", blank, ["buyerReference", "paymentDate", "sez"]],
    ["creditNote", "vat_eu", blank, ["buyerReference", "sez"]],
    ["quote", "vat_eu", blank, []],
    ["quote", "vat_eu", { ...blank, accountingCost: "CC-7" }, ["buyerReference"]],
    ["purchase", "vat_eu", blank, ["supplierNumber", "paymentDate", "reverseCharge"]],
    ["purchase", "gst_in", blank, ["supplierNumber", "billOfEntry", "paymentDate", "reverseCharge"]],
    [
      "purchase",
      "vat_eu",
      { ...blank, billOfEntryNumber: "BE1" },
      ["supplierNumber", "billOfEntry", "paymentDate", "reverseCharge"],
    ],
    ["purchaseCreditNote", "vat_eu", blank, ["supplierNumber", "supplierNoteWording", "reverseCharge"]],
    ["purchaseOrder", "vat_eu", blank, ["delivery", "reverseCharge"]],
    ["recurringInvoice", "vat_eu", blank, ["paymentDate", "recurring"]],
  ])("%s in %s", (type, regime, form, shown) => {
    const rows = generalRows(type, regime, form);
    expect(
      Object.entries(rows)
        .filter(([, on]) => on)
        .map(([name]) => name),
    ).toEqual(shown);
  });
});

describe("side panel", () => {
  it("offers the three-way match tab for supplier invoices only", () => {
    expect(sidePanelTabs("purchase").map((tab) => tab.key)).toContain("match");
    expect(sidePanelTabs("purchaseOrder").map((tab) => tab.key)).not.toContain("match");
    expect(sidePanelTabs("invoice").map((tab) => tab.key)).toEqual([
      "general",
      "document",
      "labels",
      "fields",
      "display",
      "rename",
      "notes",
    ]);
  });

  it.each([
    ["customTextField3", {}, "Flex field 3"],
    ["customTextField1", { customTextField1: "PO reference" }, "PO reference"],
    ["customSelectField1", { customSelectField1: null }, "Flex select field 1"],
  ])("labels %s", (key, labels, expected) => {
    expect(flexFieldLabel(key, labels)).toBe(expected);
  });
});
