import { describe, expect, it } from "vitest";
import { productEntries } from "./palette";

describe("product search entries", () => {
  it("show the article code and leave out product groups", () => {
    expect(
      productEntries([
        { id: 1, name: "Chair", articleCode: "CH-1" },
        { id: 2, name: "Furniture", isGroup: true },
        { id: 3, name: "Stool", articleCode: null },
      ]).map((entry) => [entry.label, entry.hint, entry.params]),
    ).toEqual([
      ["Chair", "Product · CH-1", { id: "1" }],
      ["Stool", "Product", { id: "3" }],
    ]);
  });
});
