import { describe, expect, it } from "vitest";
import {
  accountListSearch,
  createRouteSearch,
  documentEditSearch,
  documentListSearch,
  listSearch,
  termsListSearch,
} from "./searchSchemas";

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

  it("drops list values of the wrong shape and keeps unknown keys", () => {
    expect(
      listSearch.parse({ page: "x", pageSize: 50, direction: "up", search: "acme", tab: "open" }),
    ).toEqual({
      pageSize: 50,
      search: "acme",
      tab: "open",
    });
  });

  it("opens the account create form from the address", () => {
    expect(accountListSearch.parse({ create: "supplier", createPerson: true })).toMatchObject({
      create: "supplier",
      createPerson: true,
    });
    expect(accountListSearch.parse({ create: "other" })).not.toHaveProperty("create", "other");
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
    });
    expect(documentListSearch.parse({ quickFilter: "nope" })).toEqual({});
  });
});
