import { describe, expect, it } from "vitest";
import { pilesOf, shownBands, shownPile, type ReconciliationBand } from "./reconciliationPiles";

const counts = (values: Partial<Record<ReconciliationBand, number>>) => ({
  all: 0,
  ready: 0,
  suggested: 0,
  review: 0,
  matched: 0,
  ...values,
});

describe("pilesOf", () => {
  it("puts a line without an entry under review and keeps the service's order in all", () => {
    const lines = [{ id: 3 }, { id: 1 }, { id: 2 }];
    const piles = pilesOf(lines, { "1": { band: "ready" }, "2": { band: "matched" } });
    expect(piles.all.map((line) => line.id)).toEqual([3, 1, 2]);
    expect(piles.review.map((line) => line.id)).toEqual([3]);
    expect(piles.ready.map((line) => line.id)).toEqual([1]);
    expect(piles.matched.map((line) => line.id)).toEqual([2]);
  });
});

describe("shownPile", () => {
  it.each<[ReconciliationBand | undefined, Partial<Record<ReconciliationBand, number>>, ReconciliationBand]>([
    [undefined, { all: 3, review: 3 }, "all"],
    [undefined, { all: 5, ready: 2, review: 3 }, "ready"],
    ["review", { all: 5, ready: 2, review: 3 }, "review"],
    ["matched", { all: 5, ready: 2, review: 3 }, "ready"],
    ["matched", { all: 5, review: 5 }, "all"],
    ["all", { all: 5, ready: 5 }, "all"],
    [undefined, { all: 0 }, "all"],
  ])("asked %s with %j shows %s", (asked, values, expected) => {
    expect(shownPile(asked, counts(values))).toBe(expected);
  });

  it("shows the all tab always and other tabs only with lines", () => {
    expect(shownBands(counts({ all: 4, ready: 1, matched: 3 }))).toEqual(["all", "ready", "matched"]);
  });
});
