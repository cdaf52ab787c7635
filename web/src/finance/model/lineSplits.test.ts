import { describe, expect, it } from "vitest";
import { spreadOverDocuments, splitsTotal, taxInGross } from "./lineSplits";

const open = (id: string, amountTotal: number | null, amountPayment: number | null = 0) => ({
  id,
  amountTotal,
  amountPayment,
});

describe("spreadOverDocuments", () => {
  it.each([
    ["150.00 over 100.00 and 80.00", 150, [open("a", 100), open("b", 80)], ["100.00", "50.00"]],
    ["a debit line spreads its absolute amount", -150, [open("a", 100), open("b", 80)], ["100.00", "50.00"]],
    ["less than the first document", 40, [open("a", 100), open("b", 80)], ["40.00", "0.00"]],
    ["more than all leaves a remainder", 300, [open("a", 100), open("b", 80)], ["100.00", "80.00"]],
    ["paid amounts count, never below 0", 100, [open("a", 100, 70), open("b", 50, 80)], ["30.00", "0.00"]],
    ["cents stay exact", 0.3, [open("a", 0.1), open("b", 0.2)], ["0.10", "0.20"]],
    ["missing totals open nothing", 10, [open("a", null)], ["0.00"]],
  ])("%s", (_, amount, documents, expected) => {
    expect(spreadOverDocuments(amount, documents).map((split) => split.amount)).toEqual(expected);
  });
});

describe("taxInGross", () => {
  it.each<[string | number | null, number | null, string]>([
    ["121.00", 21, "21.00"],
    ["121.00", null, "0.00"],
    ["121.00", 0, "0.00"],
    ["abc", 21, "0.00"],
    ["", 21, "0.00"],
    [109, 9, "9.00"],
    ["100", 21, "17.36"],
  ])("%s at %s %% holds %s", (amount, percentage, expected) => {
    expect(taxInGross(amount, percentage)).toBe(expected);
  });
});

describe("splitsTotal", () => {
  it("adds the amounts that are numbers in cents", () => {
    expect(splitsTotal(["0.10", "0.20", "x", null])).toBe("0.30");
  });
});
