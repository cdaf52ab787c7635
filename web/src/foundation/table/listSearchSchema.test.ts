import { describe, expect, it } from "vitest";
import { listSearchSchema, makeListSearchSchema } from "./listSearchSchema";

describe("listSearchSchema", () => {
  it.each<[string, Record<string, unknown>, Record<string, unknown>]>([
    ["defaults", {}, { page: 1, pageSize: 25, search: "" }],
    [
      "valid values kept",
      {
        page: 3,
        pageSize: 50,
        sort: "name",
        direction: "desc",
        search: "acme",
        searchFields: ["name"],
        filters: "[]",
      },
      {
        page: 3,
        pageSize: 50,
        sort: "name",
        direction: "desc",
        search: "acme",
        searchFields: ["name"],
        filters: "[]",
      },
    ],
    ["numbers from text", { page: "2", pageSize: "10" }, { page: 2, pageSize: 10, search: "" }],
    ["a number as search text", { search: 42 }, { page: 1, pageSize: 25, search: "42" }],
    [
      "invalid values fall back",
      { page: 0, pageSize: -5, direction: "sideways", search: { a: 1 }, searchFields: "name", sort: [1] },
      { page: 1, pageSize: 25, search: "" },
    ],
    ["non-numbers fall back", { page: "abc", pageSize: 2.5 }, { page: 1, pageSize: 25, search: "" }],
  ])("%s", (_case, input, expected) => {
    expect(listSearchSchema.parse(input)).toEqual(expected);
  });

  it("a list's own defaults apply to missing and invalid values", () => {
    const schema = makeListSearchSchema({ pageSize: 50, sort: "date", direction: "desc" });
    expect(schema.parse({})).toEqual({ page: 1, pageSize: 50, sort: "date", direction: "desc", search: "" });
    expect(schema.parse({ direction: "up", pageSize: "x", sort: "name" })).toEqual({
      page: 1,
      pageSize: 50,
      sort: "name",
      direction: "desc",
      search: "",
    });
  });

  it("a list adds its own keys", () => {
    const schema = makeListSearchSchema().extend({ role: makeListSearchSchema().shape.search });
    expect(schema.parse({ role: "customer" }).role).toBe("customer");
  });
});
