import { describe, expect, it } from "vitest";
import { importTotals, readImportAmount, type ImportRow } from "./importTotals";

const row = (amount: ImportRow["amount"], debitCredit: string | null = null): ImportRow => ({
  amount,
  debitCredit,
});

describe("importTotals", () => {
  it.each<[string, ImportRow[], "columns" | "structured", { credit: number; debit: number; net: number }]>([
    [
      "signed spreadsheet amounts",
      [row("480.00"), row("-12.40"), row(30)],
      "columns",
      { credit: 510, debit: -12.4, net: 497.6 },
    ],
    [
      "a bank file with only debits",
      [row(19.99, "debit"), row(120, "debit")],
      "structured",
      { credit: 0, debit: -139.99, net: -139.99 },
    ],
    [
      "a bank file's credits and debits",
      [row(200, "credit"), row("50", "debit")],
      "structured",
      { credit: 200, debit: -50, net: 150 },
    ],
    [
      "amounts that are no number",
      [row("n/a"), row(""), row(null), row("12,50")],
      "columns",
      { credit: 12.5, debit: 0, net: 12.5 },
    ],
    ["nothing", [], "columns", { credit: 0, debit: 0, net: 0 }],
  ])("adds up %s", (_name, rows, mode, expected) => {
    const totals = importTotals(rows, mode);
    expect(totals.credit).toBeCloseTo(expected.credit, 9);
    expect(totals.debit).toBeCloseTo(expected.debit, 9);
    expect(totals.net).toBeCloseTo(expected.net, 9);
  });

  it.each([
    ["-12.40", -12.4],
    ["12,5", 12.5],
    ["1,210.00", null],
    [" 7 ", 7],
    [Number.NaN, null],
  ])("reads %j as %j", (value, expected) => {
    expect(readImportAmount(value)).toBe(expected);
  });
});
