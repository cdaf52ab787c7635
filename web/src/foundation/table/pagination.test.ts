import { describe, expect, it } from "vitest";
import { pageCount, pageNumbers, pageRange } from "./pagination";

describe("pageNumbers", () => {
  it.each([
    [1, 1, "1"],
    [4, 7, "1 2 3 4 5 6 7"],
    [4, 8, "1 … 3 4 5 … 8"],
    [5, 20, "1 … 4 5 6 … 20"],
    [1, 20, "1 2 … 20"],
    [3, 20, "1 2 3 4 … 20"],
    [18, 20, "1 … 17 18 19 20"],
    [20, 20, "1 … 19 20"],
  ])("page %i of %i: %s", (page, count, expected) => {
    const shown = pageNumbers(page, count)
      .map((item) => (typeof item === "number" ? String(item) : "…"))
      .join(" ");
    expect(shown).toBe(expected);
  });
});

describe("pageCount and pageRange", () => {
  it.each([
    [0, 25, 1],
    [25, 25, 1],
    [26, 25, 2],
    [301, 100, 4],
  ])("%i rows at %i a page: %i pages", (total, size, expected) => {
    expect(pageCount(total, size)).toBe(expected);
  });

  it("the last page ends at the total", () => {
    expect(pageRange(3, 25, 60)).toEqual({ first: 51, last: 60 });
  });
});
