import { describe, expect, it } from "vitest";
import { hsnEntriesFrom, searchHsnDirectory } from "./hsnSearch";

const entries = hsnEntriesFrom(
  {
    "8471": "Automatic data processing machines",
    "84713010": "Portable computers, laptops",
    "84713090": "Other portable machines",
    "8517": "Telephone sets; data 8471 adapters",
    "85": "Electrical machinery",
    AB12: "Code with letters",
  },
  {
    "9983": "Other professional services (machines excluded)",
    "998311": "Management consulting",
    "99": "Services",
  },
);
const codes = (query: string, limit = 20) =>
  searchHsnDirectory(entries, query, limit).map((entry) => entry.code);

describe("hsnEntriesFrom", () => {
  it("lists goods first, then services, each in the answer's order, with their lengths", () => {
    expect(entries.map((entry) => `${entry.kind}:${entry.code}:${entry.digits}`).slice(0, 2)).toEqual([
      "goods:85:2",
      "goods:8471:4",
    ]);
    expect(entries.at(-1)).toMatchObject({ kind: "services", digits: 6 });
  });
});

describe("searchHsnDirectory", () => {
  it.each([
    ["8471", ["8471", "84713010", "84713090", "8517"]],
    [" 8471 ", ["8471", "84713010", "84713090", "8517"]],
    ["ab12", []],
    ["AB12", ["AB12"]],
    ["code WITH", ["AB12"]],
    ["machines", ["8471", "9983", "84713090"]],
    ["99", ["99", "9983", "998311"]],
    ["", ["85", "8471", "8517", "AB12", "84713010", "84713090", "99", "9983", "998311"]],
    ["   ", ["85", "8471", "8517", "AB12", "84713010", "84713090", "99", "9983", "998311"]],
    ["nothing like it", []],
  ])("%j → %j", (query, expected) => {
    expect(codes(query)).toEqual(expected);
  });

  it("takes only the best ones up to the limit", () => {
    expect(codes("", 3)).toEqual(["85", "8471", "8517"]);
    expect(codes("8471", 2)).toEqual(["8471", "84713010"]);
    expect(codes("8471", 0)).toEqual([]);
  });

  it("ranks like a full sort over a large directory", () => {
    const goods: Record<string, string> = {};
    for (let index = 0; index < 3000; index += 1) {
      goods[String((index * 7919) % 100000).padStart(index % 3 === 0 ? 4 : 8, "0")] = `Item ${index} steel`;
    }
    const large = hsnEntriesFrom(goods, {});
    const query = "01";
    const rankOf = (code: string, description: string) =>
      code === query ? 0 : code.startsWith(query) ? 1 : description.toLowerCase().includes(query) ? 2 : 3;
    const expected = [...large]
      .map((entry) => ({ entry, rank: rankOf(entry.code, entry.description) }))
      .filter((item) => item.rank < 3)
      .sort(
        (a, b) =>
          a.rank - b.rank ||
          a.entry.digits - b.entry.digits ||
          (a.entry.code < b.entry.code ? -1 : a.entry.code > b.entry.code ? 1 : 0),
      )
      .slice(0, 20)
      .map((item) => item.entry.code);
    expect(searchHsnDirectory(large, query, 20).map((entry) => entry.code)).toEqual(expected);
  });
});
