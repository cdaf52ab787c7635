import { describe, expect, it } from "vitest";
import { filterCatalogProducts, toggleChosen } from "./catalogProducts";

const products = [
  { id: "1", name: "Desk lamp", productNumber: "P-1001" },
  { id: "2", name: "Office chair", productNumber: "P-1002" },
  { id: "3", name: null, productNumber: "X-9" },
];

describe("filterCatalogProducts", () => {
  it.each([
    ["", ["1", "2", "3"]],
    ["LAMP", ["1"]],
    ["p-100", ["1", "2"]],
    ["x-9", ["3"]],
    ["nothing", []],
  ])("%j keeps %j", (text, ids) => {
    expect(filterCatalogProducts(products, text).map((product) => product.id)).toEqual(ids);
  });
});

describe("toggleChosen", () => {
  it.each([
    [["1"], "2", ["1", "2"]],
    [["1", "2"], "1", ["2"]],
    [[], "3", ["3"]],
  ])("%j toggling %s gives %j", (chosen, id, expected) => {
    expect(toggleChosen(chosen, id)).toEqual(expected);
  });
});
