import { describe, expect, it } from "vitest";
import type { UserSettings } from "../../foundation/preferences/userSettingsSchema";
import type { AccountListSearch } from "../accountListSearch";
import { accountListParams } from "./accountListRequest";

const base = { page: 1, pageSize: 25, search: "" } as AccountListSearch;
const sortedBy = (sortAccountBy: string) => ({ sortAccountBy }) as UserSettings;

describe("what the accounts list asks for", () => {
  it.each([
    ["the name, ascending, by default", {}, null, ["name", "asc"]],
    ["the user's sort next", {}, sortedBy("createdOn desc"), ["createdOn", "desc"]],
    [
      "the address's sort first, ascending unless named",
      { sort: "city" },
      sortedBy("createdOn desc"),
      ["city", "asc"],
    ],
    [
      "the address's direction with the user's sort",
      { direction: "asc" },
      sortedBy("createdOn desc"),
      ["createdOn", "asc"],
    ],
  ] as const)("%s", (_name, search, settings, [sort, direction]) => {
    const params = accountListParams({ ...base, ...search }, settings);
    expect([params.sort, params.direction]).toEqual([sort, direction]);
  });

  it.each([
    ["no search: no fields", "", []],
    ["a search: the address's fields", "acme", ["email"]],
  ])("%s", (_name, text, fields) => {
    expect(accountListParams({ ...base, search: text, searchFields: ["email"] }, null).searchFields).toEqual(
      fields,
    );
  });
});
