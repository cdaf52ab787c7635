import { describe, expect, it } from "vitest";
import {
  initialStockLists,
  movementQuantity,
  nextStockList,
  quantityText,
  stockListQuery,
} from "./stockModel";

describe("stock report lists", () => {
  it.each([
    ["balance", {}, "page=1&pageSize=25&sort=productName&direction=asc"],
    [
      "balance",
      { fromDate: "2026-01-01", toDate: "", warehouseId: 2, categoryId: null },
      "page=1&pageSize=25&sort=productName&direction=asc&fromDate=2026-01-01&warehouseId=2",
    ],
    ["reorder", {}, "page=1&pageSize=25&sort=product.stockQuantity&direction=asc"],
    ["movements", {}, "page=1&pageSize=25&sort=psm.createdOn&direction=desc"],
  ] as const)("the %s list asks with %j as %s", (tab, filters, query) => {
    expect(stockListQuery(initialStockLists[tab], filters)).toBe(query);
  });

  it("puts the search after the sort, only when there is one", () => {
    const state = { ...initialStockLists.reorder, search: "lamp" };
    expect(stockListQuery(state)).toBe(
      "page=1&pageSize=25&sort=product.stockQuantity&direction=asc&search=lamp",
    );
  });

  it.each([
    ["a page change keeps the search", { page: 3, search: "" }, { page: 3, search: "" }],
    ["a new search goes back to page 1", { page: 3, search: "tray" }, { page: 1, search: "tray" }],
  ])("%s", (_name, change, expected) => {
    const state = { ...initialStockLists.balance, page: 2 };
    const next = nextStockList(state, {
      ...state,
      ...change,
      pageSize: 50,
      sort: "balanceValue",
      direction: "desc",
    });
    expect(next).toEqual({ ...expected, pageSize: 50, sort: "balanceValue", direction: "desc" });
  });
});

describe("stock figures", () => {
  it.each([
    [12, "12"],
    [2.5, "2.5"],
    [1234.125, "1,234.125"],
    [0.333333, "0.3333"],
    [null, "—"],
    ["", "—"],
    ["7", "7"],
  ])("%j shows as %s", (value, text) => {
    expect(quantityText(value)).toBe(text);
  });

  it.each([
    [5, { text: "+5", tone: "success" }],
    [-3, { text: "-3", tone: "danger" }],
    [0, { text: "0", tone: "success" }],
  ])("a movement of %d shows as %j", (value, shown) => {
    expect(movementQuantity(value)).toEqual(shown);
  });
});
