import { describe, expect, it } from "vitest";
import { buildDesigner } from "../model/buildDesigner";
import type { DocumentTypeProfile } from "../model/designFormat";
import { parseDesignerData } from "../model/designSchemas";
import { exceptionChip } from "./exceptionChip";

const documentTypes: Record<string, DocumentTypeProfile> = {
  invoice: {
    label: "Invoice",
    defaults: { documentSettings: { showDateDelivery: false, paperTone: "Cream" } },
  },
  quote: { label: "Quote" },
  creditNote: { label: "Credit note" },
};

/** A design showing the delivery date on white paper, with the quote's own choices. */
function design(quoteChoices: Record<string, unknown> = {}, own: Record<string, unknown> = {}) {
  return buildDesigner(
    parseDesignerData({
      document_design: {
        design: {
          id: 1,
          template: { overrides: { quote: { settings: { documentSettings: quoteChoices } } } },
        },
        documentSettings: { showDateDelivery: true, paperTone: "White", ...own },
      },
      labels: {},
      placeholders: {},
      documentTypes,
    }),
    true,
  ).document_design;
}

const allTypes = ["invoice", "quote", "creditNote"];

describe("exception chip", () => {
  it.each<[string, ReturnType<typeof design>, string, string | null]>([
    ["a type's standard value off a switch", design(), "showDateDelivery", "Off on: Invoice (default)"],
    [
      "mixed sources name each type's",
      design({ showDateDelivery: false }),
      "showDateDelivery",
      "Off on: Invoice (default), Quote (your choice)",
    ],
    [
      "a switch the design keeps off, turned on by choice",
      design({ showDateDelivery: true }, { showDateDelivery: false }),
      "showDateDelivery",
      "On on: Quote (your choice)",
    ],
    [
      "a value that is no switch",
      design({ paperTone: "Grey" }),
      "paperTone",
      "Differs on: Invoice (default), Quote (your choice)",
    ],
    ["every type on the design's own value", design(), "showDocumentNumber", null],
  ])("%s", (_case, subject, key, text) => {
    expect(exceptionChip(subject, documentTypes, allTypes, "documentSettings", key)?.text ?? null).toBe(text);
  });

  it("counts only the supported types", () => {
    expect(
      exceptionChip(design(), documentTypes, ["quote"], "documentSettings", "showDateDelivery"),
    ).toBeNull();
  });

  it("its rows name each type's value and source, and what the advanced button sets", () => {
    const chip = exceptionChip(
      design({ showDateDelivery: false }),
      documentTypes,
      allTypes,
      "documentSettings",
      "showDateDelivery",
    );
    expect(chip?.rows).toEqual([
      {
        type: "invoice",
        typeLabel: "Invoice",
        valueText: "Off",
        sourceText: "default for Invoice",
        action: { label: "Show on Invoice", value: true },
      },
      {
        type: "quote",
        typeLabel: "Quote",
        valueText: "Off",
        sourceText: "your choice",
        // The quote has no standard value of its own: back to the design's.
        action: { label: "Reset to default", value: true },
      },
    ]);
  });

  it.each<[string, ReturnType<typeof design>, string, string]>([
    ["a standard text value", design(), "Cream", "Use the all-documents value on Invoice"],
    ["a choice's name", design({ paperTone: { name: "Recycled", id: 3 } }), "Recycled", "Reset to default"],
    ["a choice's label", design({ paperTone: { label: "Linen" } }), "Linen", "Reset to default"],
    ["a value with no words", design({ paperTone: { id: 4 } }), "Different", "Reset to default"],
  ])("a row shows %s", (_case, subject, value, action) => {
    const rows = exceptionChip(subject, documentTypes, allTypes, "documentSettings", "paperTone")?.rows ?? [];
    const row = rows.find((entry) => entry.valueText === value);
    expect(row?.action.label).toBe(action);
  });
});
