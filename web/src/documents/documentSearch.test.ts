import { describe, expect, it } from "vitest";
import { createRouteSearch, documentEditSearch, documentListSearch, termsListSearch } from "./documentSearch";

describe("search schemas", () => {
  it("keeps the document follow-up actions it knows and drops others", () => {
    expect(documentEditSearch.parse({ then: "print" })).toEqual({ then: "print" });
    expect(documentEditSearch.parse({ then: "launch" })).toEqual({});
  });

  it("reads the create route's keys as texts, numbers included", () => {
    expect(createRouteSearch.parse({ from: "account", relatedId: 42, timesheetIds: "1,2" })).toEqual({
      from: "account",
      relatedId: "42",
      timesheetIds: "1,2",
    });
  });

  it("fills the defaults of the terms lists", () => {
    expect(termsListSearch.parse({})).toEqual({
      page: 1,
      pageSize: 25,
      sort: "name",
      direction: "asc",
      search: "",
      documentType: "",
    });
  });

  it("takes the document list's quick filter only from its list", () => {
    expect(documentListSearch.parse({ quickFilter: "unpaid", page: 2 })).toEqual({
      quickFilter: "unpaid",
      page: 2,
      pageSize: 25,
      search: "",
    });
    expect(documentListSearch.parse({ quickFilter: "nope" }).quickFilter).toBeUndefined();
  });
});
