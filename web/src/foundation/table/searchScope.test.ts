import { describe, expect, it, vi } from "vitest";
import { getSearchScope } from "./searchScope";

describe("getSearchScope", () => {
  it.each<[string, string[] | undefined, string, string[], string[]]>([
    ["address fields while searching", ["name", "city"], "acme", ["name", "city"], ["name", "city"]],
    ["defaults selected, nothing scoped", undefined, "acme", ["name"], []],
    ["a blank search sends no scope", ["city"], "  ", ["city"], []],
  ])("%s", (_case, fields, search, selected, scoped) => {
    const scope = getSearchScope(fields, search, () => {}, ["name"]);
    expect(scope.selected).toEqual(selected);
    expect(scope.scopedFields).toEqual(scoped);
  });

  it("toggling writes the fields and goes to page 1; an empty list leaves the parameter out", () => {
    const navigate = vi.fn();
    getSearchScope(["name"], "", navigate).toggle("city");
    expect(navigate).toHaveBeenLastCalledWith({ searchFields: ["name", "city"], page: 1 });
    getSearchScope(["name"], "", navigate).toggle("name");
    expect(navigate).toHaveBeenLastCalledWith({ searchFields: undefined, page: 1 });
  });
});
