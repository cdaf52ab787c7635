import { describe, expect, it } from "vitest";
import type { SourceRow } from "../api/sourceDocuments";
import {
  allowsSeveralSources,
  isSourceSelectable,
  sourcePickerTexts,
  sourceTotals,
  survivingAccountName,
  toggleSource,
} from "./sourcePicker";

const row = (id: number, fields: Partial<SourceRow> = {}): SourceRow => ({
  id,
  documentNumber: `INV-${id}`,
  accountId: 1,
  accountName: "Acme",
  accountTaxNumber: null,
  dateDocument: "2026-11-01",
  documentStatus: 2,
  documentStatusAction: null,
  documentStatusAccount: null,
  amountTotal: 100,
  amountAdvancePaymentTotal: null,
  amountPaid: null,
  currency: "EUR",
  createdOn: "2026-11-01T10:00:00",
  ...fields,
});

describe("which rows the picker lets the user choose", () => {
  it.each([
    [1, false],
    [2, true],
    [23, true],
    [99, false],
    [null, false],
  ])("status %s choosable: %s", (status, expected) => {
    expect(isSourceSelectable(row(1, { documentStatus: status }))).toBe(expected);
  });

  it.each([
    ["creditNote", true],
    ["debitNote", true],
    ["purchaseCreditNote", true],
    ["purchaseDebitNote", true],
    ["paymentReminder", false],
  ])("%s covers several sources: %s", (type, expected) => {
    expect(allowsSeveralSources(type)).toBe(expected);
  });
});

describe("a click on a row", () => {
  const a = row(1);
  const b = row(2);
  it.each([
    ["adds in the order chosen", [a], b, true, [1, 2]],
    ["removes a chosen row", [a, b], a, true, [2]],
    ["replaces the choice of a single-source note", [a], b, false, [2]],
    ["clears the one chosen row", [a], a, false, []],
  ])("%s", (_name, chosen, clicked, several, ids) => {
    expect(toggleSource(chosen, clicked, several).map((chosenRow) => chosenRow.id)).toEqual(ids);
  });
});

describe("what the choice adds up to", () => {
  it("names the newest row's account when the rows belong to several, and nothing for one", () => {
    const older = row(1, { accountId: 1, accountName: "Acme", createdOn: "2026-10-01T09:00:00" });
    const newer = row(2, { accountId: 2, accountName: "Globex", createdOn: "2026-11-05T09:00:00" });
    expect(survivingAccountName([newer, older])).toBe("Globex");
    expect(survivingAccountName([older, row(3, { accountId: 1 })])).toBeNull();
    expect(
      survivingAccountName([older, row(4, { accountId: 9, accountName: null, createdOn: "2027-01-01" })]),
    ).toBe("—");
  });

  it.each([
    ["nothing chosen", [], { kind: "none" }],
    [
      "total and outstanding in the shared currency",
      [
        row(1, { amountTotal: "100.10", amountPaid: 40 }),
        row(2, { amountTotal: 50.2, amountAdvancePaymentTotal: "10" }),
      ],
      { kind: "sum", currency: "EUR", total: 150.3, outstanding: 100.3 },
    ],
    [
      "fully paid rows owe nothing",
      [row(1, { amountPaid: 100 })],
      { kind: "sum", currency: "EUR", total: 100, outstanding: 0 },
    ],
    ["different currencies", [row(1), row(2, { currency: "USD" })], { kind: "mixed" }],
  ])("%s", (_name, chosen, expected) => {
    expect(sourceTotals(chosen)).toEqual(expected);
  });
});

describe("the picker's wording", () => {
  it.each([
    [
      "creditNote",
      "Which invoice is this credit note for?",
      "Search invoice number or customer…",
      "No invoices found",
    ],
    [
      "purchaseCreditNote",
      "Which supplier invoice is this credit note for?",
      "Search invoice number or supplier…",
      "No supplier invoices found",
    ],
    [
      "paymentReminder",
      "Which invoice is this reminder for?",
      "Search invoice number or customer…",
      "No invoices found",
    ],
  ])("%s", (type, title, placeholder, nothingFound) => {
    expect(sourcePickerTexts(type)).toMatchObject({ title, placeholder, nothingFound });
  });

  it("explains one source for a reminder and several for the purchase notes", () => {
    expect(sourcePickerTexts("paymentReminder").help).toContain("A reminder chases one invoice");
    expect(sourcePickerTexts("purchaseDebitNote").help).toBe(
      "Pick one supplier invoice, or several to cover them all with a single note.",
    );
  });
});
