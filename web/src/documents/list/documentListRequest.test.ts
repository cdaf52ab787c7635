import { describe, expect, it } from "vitest";
import {
  documentExportQuery,
  documentListQuery,
  documentListRequest,
  documentTotalsQuery,
  effectiveListParams,
  searchAfterTableChange,
  selectionExportQuery,
  type DocumentListSearch,
} from "./documentListRequest";

const base: DocumentListSearch = { page: 1, pageSize: 25, search: "" };

describe("the effective sort and page size", () => {
  it.each([
    [
      "address wins",
      { sort: "dateDocument", direction: "asc" as const },
      { field: "amountTotal", direction: "desc" as const },
      ["dateDocument", "asc"],
    ],
    ["user setting next", {}, { field: "amountTotal", direction: "asc" as const }, ["amountTotal", "asc"]],
    ["number, descending, last", {}, null, ["documentNumber", "desc"]],
    [
      "address direction with the setting's field",
      { direction: "asc" as const },
      { field: "createdOn", direction: "desc" as const },
      ["createdOn", "asc"],
    ],
  ])("%s", (_name, search, setting, [sort, direction]) => {
    const effective = effectiveListParams({ ...base, ...search }, false, setting, 50);
    expect(effective).toEqual({ sort, direction, pageSize: 50 });
  });

  it("takes the address's page size when it has one", () => {
    expect(effectiveListParams({ ...base, pageSize: 100 }, true, null, 50).pageSize).toBe(100);
  });
});

describe("the list request", () => {
  const effective = { sort: "documentNumber", direction: "desc" as const, pageSize: 25 };
  it.each([
    [
      "the plain list",
      base,
      [],
      false,
      "documentType=invoice&page=1&sort=documentNumber&direction=desc&search=",
    ],
    [
      "every key in its order",
      {
        ...base,
        page: 3,
        search: "acme & co",
        filters: '[{"f":"amountTotal"}]',
        quickFilter: "unpaid",
        recurringStatus: "paused",
        pageSize: 50,
      },
      ["documentNumber", "accountName"],
      true,
      "documentType=invoice&page=3&sort=documentNumber&direction=desc&search=acme+%26+co&recurringStatus=paused&quickFilter=unpaid&pageSize=50&searchField=documentNumber%2CaccountName&filters=%5B%7B%22f%22%3A%22amountTotal%22%7D%5D",
    ],
  ] as const)("%s", (_name, search, scope, hasPageSize, expected) => {
    const sized = { ...effective, pageSize: search.pageSize };
    expect(documentListQuery("invoice", search as DocumentListSearch, sized, [...scope], hasPageSize)).toBe(
      expected,
    );
  });

  it("sends a stored page size other than the default", () => {
    expect(documentListQuery("quote", base, { ...effective, pageSize: 100 }, [], false)).toContain(
      "&pageSize=100",
    );
  });
});

describe("totals and exports", () => {
  const filtered: DocumentListSearch = {
    ...base,
    search: "x",
    quickFilter: "paid",
    recurringStatus: "active",
    filters: "[]",
  };
  it.each([
    [
      "totals carry no chip, paging or sort",
      documentTotalsQuery("invoice", filtered, ["lines"]),
      "documentType=invoice&search=x&quickFilter=paid&searchField=lines&filters=%5B%5D",
    ],
    [
      "the CSV export carries the filters and the chip",
      documentExportQuery("invoice", filtered, ["lines"], "csv"),
      "documentType=invoice&search=x&quickFilter=paid&searchField=lines&filters=%5B%5D&recurringStatus=active",
    ],
    [
      "Excel puts its format after the type",
      documentExportQuery("purchase", base, [], "xlsx"),
      "documentType=purchase&format=xlsx&search=",
    ],
    [
      "a selection as CSV",
      selectionExportQuery("invoice", ["3", "1"], "csv"),
      "documentType=invoice&ids=3,1",
    ],
    [
      "a selection as Excel",
      selectionExportQuery("invoice", [7], "xlsx"),
      "documentType=invoice&format=xlsx&ids=7",
    ],
  ])("%s", (_name, query, expected) => {
    expect(query).toBe(expected);
  });
});

describe("writing a table change to the address", () => {
  const effective = { sort: "documentNumber", direction: "desc" as const, pageSize: 25 };
  const previous: DocumentListSearch = { ...base, quickFilter: "paid", filters: "[1]", search: "old" };
  it.each([
    [
      "keeps other keys and the filters when none are given",
      { page: 2, sort: "", direction: "desc" as const },
      { ...previous, page: 2, sort: "documentNumber", direction: "desc", pageSize: 25 },
    ],
    [
      "parses a page text and reads any direction but desc as asc",
      { page: "4", sort: "amountTotal", direction: "asc" as const, search: "new", pageSize: 50 },
      { ...previous, page: 4, sort: "amountTotal", direction: "asc", search: "new", pageSize: 50 },
    ],
    [
      "an empty filters text removes them",
      { page: 1, filters: "" },
      { page: 1, pageSize: 25, search: "old", quickFilter: "paid", sort: "documentNumber", direction: "asc" },
    ],
  ])("%s", (_name, params, expected) => {
    expect(searchAfterTableChange(previous, params, effective)).toEqual(expected);
  });
});

describe("the list's request as its page and its start send it", () => {
  it.each([
    [
      "no search: no fields",
      { search: "" },
      25,
      "documentType=invoice&page=1&sort=documentNumber&direction=desc&search=",
    ],
    [
      "a search with no fields: the number and account",
      { search: "acme" },
      25,
      "documentType=invoice&page=1&sort=documentNumber&direction=desc&search=acme&searchField=numberAccount",
    ],
    [
      "a search with the address's fields",
      { search: "acme", searchFields: ["accountName", "lines"] },
      25,
      "documentType=invoice&page=1&sort=documentNumber&direction=desc&search=acme&searchField=accountName%2Clines",
    ],
    [
      "fields without a search are not sent",
      { searchFields: ["accountName"] },
      25,
      "documentType=invoice&page=1&sort=documentNumber&direction=desc&search=",
    ],
    [
      "the stored page size when the address has none",
      {},
      50,
      "documentType=invoice&page=1&sort=documentNumber&direction=desc&search=&pageSize=50",
    ],
  ])("%s", (_name, search, storedPageSize, query) => {
    expect(documentListRequest("invoice", { ...base, ...search }, null, storedPageSize).query).toBe(query);
  });
});
