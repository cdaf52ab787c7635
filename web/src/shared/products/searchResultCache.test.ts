import { describe, expect, it } from "vitest";
import { matchAccount, matchProduct, SearchResultCache } from "./searchResultCache";

type Product = { id: number; name: string; articleCode?: string | null; productNumber?: string | null };

const products = (count: number, name = "item"): Product[] =>
  Array.from({ length: count }, (_, index) => ({ id: index, name: `${name} ${index}` }));

function cache() {
  return new SearchResultCache<Product>({ matches: matchProduct, limit: 20 });
}

describe("matchers", () => {
  it.each([
    [{ name: "Desk Lamp" }, "lamp", true],
    [{ name: "Desk", articleCode: "LAMP-01" }, "lamp-0", true],
    [{ name: "Desk", articleCode: null, productNumber: "P-1001" }, "p-10", true],
    [{ name: "Desk" }, "", true],
    [{ name: "Desk" }, "chair", false],
  ])("matchProduct(%j, %j) is %s", (row, key, expected) => {
    expect(matchProduct(row, key)).toBe(expected);
  });

  it.each([
    [{ plainName: "Acme Retail", accountNumber: "C-1001" }, "c-100", true],
    [{ plainName: "Acme Retail", accountNumber: null }, "retail", true],
    [{ plainName: null, accountNumber: null }, "x", false],
  ])("matchAccount(%j, %j) is %s", (row, key, expected) => {
    expect(matchAccount(row, key)).toBe(expected);
  });
});

describe("SearchResultCache", () => {
  it("answers a remembered query in any case and spacing from the cache", () => {
    const search = cache();
    const rows = products(20);
    search.remember(" Lamp ", rows);
    expect(search.resolve("LAMP")).toEqual({ rows, source: "cache" });
  });

  it("narrows any text from a complete answer for the empty query", () => {
    const search = cache();
    search.remember("", [
      { id: 1, name: "Desk lamp" },
      { id: 2, name: "Chair", articleCode: "LMP" },
      { id: 3, name: "Pen" },
    ]);
    expect(search.resolve("l")).toEqual({
      rows: [
        { id: 1, name: "Desk lamp" },
        { id: 2, name: "Chair", articleCode: "LMP" },
      ],
      source: "narrowed",
    });
    expect(search.resolve("lamp")?.rows.map((row) => row.id)).toEqual([1]);
  });

  it.each([
    [20, undefined],
    [7, "narrowed"],
  ])("with %i rows held for ab, abc is answered by %s", (count, source) => {
    const search = cache();
    search.remember("ab", products(count, "abc"));
    expect(search.resolve("abc")?.source).toBe(source);
  });

  it("narrows from the longest complete prefix and never from a longer or unrelated key", () => {
    const search = cache();
    search.remember("a", [
      { id: 1, name: "abx" },
      { id: 2, name: "aby" },
      { id: 3, name: "ac" },
    ]);
    search.remember("ab", [{ id: 1, name: "abx" }]);
    search.remember("abcd", []);
    search.remember("zz", []);
    expect(search.resolve("abx")?.rows.map((row) => row.id)).toEqual([1]);
    expect(search.resolve("aby")?.rows).toEqual([]);
  });

  it("drops the least recently used entry past its size, and using an entry keeps it", () => {
    const search = cache();
    for (let index = 0; index < 60; index += 1) search.remember(`q${index}`, products(20));
    search.resolve("q0");
    search.remember("q60", products(20));
    expect(search.resolve("q0")?.source).toBe("cache");
    expect(search.resolve("q1")).toBeUndefined();
    expect(search.resolve("q60")?.source).toBe("cache");
  });

  it("forgets everything on clear", () => {
    const search = cache();
    search.remember("", products(3));
    search.clear();
    expect(search.resolve("item")).toBeUndefined();
  });
});
