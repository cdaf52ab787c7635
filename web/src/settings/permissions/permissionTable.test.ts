import { describe, expect, it } from "vitest";
import { permissionActions, resourceName } from "./permissionTable";

describe("the permissions table", () => {
  it("has a column for every action any resource names, sorted", () => {
    expect(
      permissionActions({
        ROLE_DOCUMENT: { VIEW: true, EDIT: false },
        ROLE_PRODUCT: { CREATE: true },
        ROLE_EMPTY: {},
      }),
    ).toEqual(["CREATE", "EDIT", "VIEW"]);
    expect(permissionActions({})).toEqual([]);
  });

  it.each([
    ["ROLE_DOCUMENT", "DOCUMENT"],
    ["COMPANY_ROLE_ADMIN", "COMPANY_ADMIN"],
    ["ROLE_ROLE_X", "ROLE_X"],
    ["INVOICE", "INVOICE"],
  ])("shows %s as %s", (resource, shown) => {
    expect(resourceName(resource)).toBe(shown);
  });
});
