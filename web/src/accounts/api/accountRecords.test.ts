import { describe, expect, it } from "vitest";
import { accountListPath, type AccountListParams } from "./accountRecords";

const base: AccountListParams = {
  page: 2,
  pageSize: 25,
  sort: "name",
  direction: "desc",
  search: "",
  searchFields: [],
};

const queryOf = (params: Partial<AccountListParams>) =>
  Object.fromEntries(new URL(accountListPath({ ...base, ...params }), "http://x").searchParams);

describe("accountListPath", () => {
  it.each([
    [{}, { page: "2", pageSize: "25", sort: "name", direction: "desc", search: "" }],
    [{ role: "supplier" as const }, { role: "supplier" }],
    [
      { search: "acme", searchFields: ["email", "name"] },
      { search: "acme", searchField: "email,name" },
    ],
    [{ search: "acme", searchFields: [] }, { search: "acme" }],
    [{ filters: '[{"f":"email","op":"known"}]' }, { filters: '[{"f":"email","op":"known"}]' }],
  ])("asks %j with %j", (params, expected) => {
    expect(queryOf(params)).toMatchObject(expected);
  });

  it.each([
    ["a blank search", { search: "   ", searchFields: ["email"] }, "searchField"],
    ["no role", {}, "role"],
    ["empty filters", { filters: "" }, "filters"],
  ])("leaves the parameter out for %s", (_case, params, key) => {
    expect(queryOf(params)).not.toHaveProperty(key);
  });
});
