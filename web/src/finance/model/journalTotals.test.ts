import { describe, expect, it } from "vitest";
import { anyLineHasAccount, journalTotals } from "./journalTotals";

const lines = (debit: number | string, credit: number | string) => [
  { amountDcDebit: debit, amountDcCredit: 0 },
  { amountDcDebit: 0, amountDcCredit: credit },
];

describe("journalTotals", () => {
  it.each([
    ["100.004 against 100.00", lines(100.004, 100), true],
    ["100.005 against 100.00", lines(100.005, 100), false],
    ["all zero", lines(0, 0), false],
    ["credit only", lines(0, 50), false],
    ["text that is no number counts 0", lines("abc", 0), false],
    ["typed text numbers", lines("25.50", "25.5"), true],
  ])("%s → balanced %s", (_, given, balanced) => {
    expect(journalTotals(given).balanced).toBe(balanced);
  });

  it("gives both totals and their difference", () => {
    expect(journalTotals(lines(120, 100))).toMatchObject({ debit: 120, credit: 100, difference: 20 });
  });
});

describe("anyLineHasAccount", () => {
  it.each([
    [[{ ledgerAccountId: "" }, { ledgerAccountId: null }], false],
    [[{ ledgerAccountId: "" }, { ledgerAccountId: "27" }], true],
  ])("%j → %s", (given, expected) => {
    expect(anyLineHasAccount(given.map((line) => ({ ...line, amountDcDebit: 0, amountDcCredit: 0 })))).toBe(
      expected,
    );
  });
});
