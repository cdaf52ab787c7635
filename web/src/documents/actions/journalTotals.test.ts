import { describe, expect, it } from "vitest";
import { journalTotals } from "./journalTotals";

describe("journalTotals", () => {
  it.each([
    [
      "balanced rows in text",
      [
        { debit: "100.00", credit: null },
        { debit: null, credit: "40.50" },
        { debit: null, credit: "59.50" },
      ],
      { debit: 100, credit: 100 },
    ],
    [
      "numbers whose floating sum is off by a hair",
      [
        { debit: 0.1, credit: 0 },
        { debit: 0.2, credit: 0.3 },
      ],
      { debit: 0.3, credit: 0.3 },
    ],
    [
      "unreadable and empty amounts as 0",
      [
        { debit: "n/a", credit: "" },
        { debit: "12.5", credit: undefined },
      ],
      { debit: 12.5, credit: 0 },
    ],
    ["no rows", [], { debit: 0, credit: 0 }],
  ])("sums %s", (_name, rows, totals) => {
    expect(journalTotals(rows)).toEqual(totals);
  });
});
