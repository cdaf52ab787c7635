import { describe, expect, it } from "vitest";
import { accountListSearch } from "./accountListSearch";

describe("the account list's search", () => {
  it.each<[string, Record<string, unknown>, Record<string, unknown>]>([
    ["the list defaults", {}, { page: 1, pageSize: 25, search: "" }],
    [
      "role, create form and person flag from the address",
      { role: "supplier", create: "supplier", createPerson: true },
      { page: 1, pageSize: 25, search: "", role: "supplier", create: "supplier", createPerson: true },
    ],
    [
      "a flag written as text",
      { createPerson: "true" },
      { page: 1, pageSize: 25, search: "", createPerson: true },
    ],
    ["unknown roles dropped", { role: "staff", create: "other" }, { page: 1, pageSize: 25, search: "" }],
  ])("%s", (_case, input, expected) => {
    expect(accountListSearch.parse(input)).toEqual(expected);
  });
});
