import { describe, expect, it } from "vitest";
import {
  cashDifferenceTone,
  isPicked,
  overShortClass,
  picklistDates,
  productTotalRows,
  returnsTone,
} from "./operationsFigures";

describe("till figures", () => {
  it.each([
    [-2.1, "danger", "danger"],
    ["-0.50", "danger", "danger"],
    [0, "neutral", "neutral"],
    [null, "neutral", "neutral"],
    [1.2, "warning", "neutral"],
  ])("%j: cash over / short %s, returns %s", (value, cash, returns) => {
    expect(cashDifferenceTone(value)).toBe(cash);
    expect(returnsTone(value)).toBe(returns);
  });

  it.each([
    [-0.5, "text-danger"],
    [0.2, "text-warning"],
    [0, undefined],
    [null, undefined],
  ])("a shift %j over / short is coloured %s", (difference, className) => {
    expect(overShortClass(difference)).toBe(className);
  });
});

describe("picklist figures", () => {
  it.each([
    [1, true],
    ["1", true],
    [" 1 ", true],
    [0, false],
    ["0", false],
    [true, false],
    [null, false],
  ])("completed %j is done: %s", (completed, done) => {
    expect(isPicked(completed)).toBe(done);
  });

  it("lists each product's todo beside the wave's, 0 where the wave has none", () => {
    expect(productTotalRows({ Boxes: 3, Tape: "2.5" }, { Boxes: 3 })).toEqual([
      { product: "Boxes", todo: 3, waveTodo: 3 },
      { product: "Tape", todo: 2.5, waveTodo: 0 },
    ]);
    expect(productTotalRows([], null)).toEqual([]);
  });

  it.each([
    [{}, { fromDate: "2026-12-01", toDate: "2026-12-31" }, "2026-12-01", "2026-12-31"],
    [
      { fromDate: "2026-11-03" },
      { fromDate: "2026-12-01", toDate: "2026-12-31" },
      "2026-11-03",
      "2026-12-31",
    ],
    [{ fromDate: "2026-11-03", toDate: "2026-11-09" }, undefined, "2026-11-03", "2026-11-09"],
    [{}, undefined, "", ""],
  ])("search %j with answer %j starts the form at %s to %s", (search, answer, from, to) => {
    expect(picklistDates(search, answer)).toEqual({ fromDate: from, toDate: to });
  });
});
