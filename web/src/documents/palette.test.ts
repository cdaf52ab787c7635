import { describe, expect, it } from "vitest";
import { documentEntries } from "./palette";

describe("document search entries", () => {
  it("name the type and number, with the account as hint", () => {
    expect(
      documentEntries([
        { id: 3, documentType: "creditNote", documentNumber: "CN-3", accountName: "Acme" },
        { id: 4, documentType: "invoice", documentNumber: null },
        { id: 5, documentType: "packingNote", documentNumber: "P-5" },
        { id: 6 },
      ]).map((entry) => [entry.id, entry.label, entry.hint]),
    ).toEqual([
      ["document:creditNote:3", "Credit note CN-3", "Acme"],
      ["document:invoice:4", "Invoice", undefined],
      ["document:packingNote:5", "Document P-5", undefined],
    ]);
  });
});
