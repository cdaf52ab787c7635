import { describe, expect, it } from "vitest";
import { nextOrderSort, orderLabel, sortMark, unsorted, type OrderSort, type OrderSortKey } from "./orders";
import { moreCount, pageCount, pageTickAction, rangeModeLine } from "./range";

describe("order sorting", () => {
  it("sorts Total descending, then ascending, and Date afterwards descending", () => {
    const clicks: OrderSortKey[] = ["o.total", "o.total", "o.createdOn"];
    const seen: OrderSort[] = [];
    clicks.reduce((current, key) => {
      const next = nextOrderSort(current, key);
      seen.push(next);
      return next;
    }, unsorted);
    expect(seen).toEqual([
      { sort: "o.total", order: "DESC" },
      { sort: "o.total", order: "ASC" },
      { sort: "o.createdOn", order: "DESC" },
    ]);
  });

  it.each([
    [{ sort: "o.total", order: "ASC" }, "o.total", " ▲"],
    [{ sort: "o.total", order: "DESC" }, "o.total", " ▼"],
    [{ sort: "o.total", order: "ASC" }, "o.createdOn", ""],
    [unsorted, "o.total", ""],
  ] as const)("marks %j on %s with %j", (sort, key, mark) => {
    expect(sortMark(sort, key)).toBe(mark);
  });

  it.each([
    [{ id: "5a17c0e1-7c1e-4d2a", orderNumber: null }, "5a17c0e1"],
    [{ id: "5a17c0e1-7c1e-4d2a", orderNumber: "  " }, "5a17c0e1"],
    [{ id: 42, orderNumber: "WS-1001" }, "WS-1001"],
  ])("names the order %j %s", (order, expected) => {
    expect(orderLabel(order)).toBe(expected);
  });
});

describe("range summary", () => {
  it.each([
    ["own", false, "own"],
    ["own", true, "own"],
    ["webshop", true, "following"],
    ["webshop", false, "everything"],
  ] as const)("mode %s with switches on %s reads %s", (mode, webShopOnly, line) => {
    expect(rangeModeLine(mode, webShopOnly)).toBe(line);
  });

  it.each([
    [0, 20, 1],
    [20, 20, 1],
    [21, 20, 2],
    [300, 20, 15],
  ])("%i products at %i a page make %i pages", (total, size, pages) => {
    expect(pageCount(total, size)).toBe(pages);
  });

  it.each([
    [60, 20, 40],
    [3, 3, 0],
    [0, 0, 0],
  ])("of %i in the store with %i listed, %i more", (total, shown, more) => {
    expect(moreCount(total, shown)).toBe(more);
  });

  it.each([
    [[{ inStore: true }, { inStore: true }], "remove"],
    [[{ inStore: true }, { inStore: false }], "add"],
    [[], "add"],
  ] as const)("the page tick on %j does %s", (products, action) => {
    expect(pageTickAction(products)).toBe(action);
  });
});
