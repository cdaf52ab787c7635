import { describe, expect, it } from "vitest";
import { documentListLabel, singularOf } from "./documentListLabels";

describe("list titles and their singular", () => {
  it.each([
    ["debitNote", "Debit notes", "debit note"],
    ["purchase", "Purchase invoices", "purchase invoice"],
    ["purchaseDebitNote", "Supplier debit notes", "supplier debit note"],
    ["consignment", "Consignments", "consignment"],
  ] as const)("%s is titled %s, singular %s", (type, title, singular) => {
    expect(documentListLabel(type)).toBe(title);
    expect(singularOf(documentListLabel(type))).toBe(singular);
  });

  it("leaves a title without a final s as it is, in lower case", () => {
    expect(singularOf("Inventar")).toBe("inventar");
  });
});
