import { describe, expect, it } from "vitest";
import {
  draftableEntries,
  entryKey,
  gstAmount,
  kindOfDocumentType,
  offersBulkDrafts,
  originalInvoiceText,
  placeOfSupplyText,
  rupees,
  skippedSections,
  type EntryKind,
} from "./gstModel";

const isoDate = (date: string) => date.split("-").reverse().join("/");

describe("GST texts", () => {
  it.each([
    ["27", "Maharashtra", "27 — Maharashtra"],
    [null, "Karnataka", "Karnataka"],
    ["29", null, "29"],
    [null, null, "—"],
  ])("place of supply %s / %s reads %s", (code, name, shown) => {
    expect(placeOfSupplyText(code, name)).toBe(shown);
  });

  it.each([
    ["GST-0101", "2026-12-02", "GST-0101 (02/12/2026)"],
    ["GST-0101", null, "GST-0101"],
    [null, "2026-12-02", "—"],
    [null, null, "—"],
  ])("original invoice %s of %s reads %s", (number, date, shown) => {
    expect(originalInvoiceText(number, date, isoDate)).toBe(shown);
  });

  it.each([
    ["1234.5", "1,234.50", "₹1,234.50"],
    ["not a number", "0.00", "₹0.00"],
    ["", "0.00", "₹0.00"],
    [-90, "-90.00", "₹-90.00"],
  ])("amount %s shows as %s", (value, shown, inRupees) => {
    expect(gstAmount(value)).toBe(shown);
    expect(rupees(value)).toBe(inRupees);
  });

  it("lists the sections left out with their counts", () => {
    expect(skippedSections({ ecom: 2, impgsez: 1 })).toBe("2 × ecom, 1 × impgsez");
  });
});

describe("GSTR-2B entries", () => {
  const entry = (kind: EntryKind, number: string, supplierGstin: string | null = "29AAACR5055K1Z6") => ({
    kind,
    number,
    supplierGstin,
  });

  it.each([
    [entry("invoice", "RF/101"), "invoice|29AAACR5055K1Z6|RF/101"],
    [entry("credit", "CN-7", "27AAPFU0939F1ZV"), "credit|27AAPFU0939F1ZV|CN-7"],
    [entry("import", "5512345", null), "import||5512345"],
  ])("keeps the draft of %j under %s", (filed, key) => {
    expect(entryKey(filed)).toBe(key);
  });

  it.each([
    ["two missing, one an import", [entry("invoice", "A"), entry("import", "B", null)], [], false],
    ["two bills", [entry("invoice", "A"), entry("debit", "B")], [], true],
    [
      "two bills, one drafted already",
      [entry("invoice", "A"), entry("debit", "B")],
      ["debit|29AAACR5055K1Z6|B"],
      false,
    ],
    ["nothing missing", [], [], false],
  ])("%s: bulk button %s", (_name, entries, drafted, shown) => {
    const drafts = new Map(drafted.map((key) => [key, { id: 1 }]));
    expect(offersBulkDrafts(entries, drafts)).toBe(shown);
  });

  it("drafts in list order, leaving out imports and entries with a draft", () => {
    const entries = [
      entry("invoice", "A"),
      entry("import", "B", null),
      entry("credit", "C"),
      entry("debit", "D"),
    ];
    const drafts = new Map([[entryKey(entry("credit", "C")), { id: 9 }]]);
    expect(draftableEntries(entries, drafts).map((row) => row.number)).toEqual(["A", "D"]);
  });

  it.each([
    ["purchase", "invoice"],
    ["purchaseCreditNote", "credit"],
    ["purchaseDebitNote", "debit"],
  ])("a %s of the books is a filed %s", (documentType, kind) => {
    expect(kindOfDocumentType(documentType)).toBe(kind);
  });
});
