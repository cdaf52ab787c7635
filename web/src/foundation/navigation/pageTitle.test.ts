import "../../test/installAppMenus";
import { describe, expect, it } from "vitest";
import { humanizeSegment, resolvePageTitle, singularize } from "./pageTitle";

// Path names of the routes the router matches for each address (frames and the page).
const matched: Record<string, string[]> = {
  "/account/view/123": ["/", "/account", "/account/view", "/account/view/123"],
  "/documents/invoice/create": ["/", "/documents", "/documents/invoice/create"],
  "/documents/invoice/edit/42": ["/", "/documents", "/documents/invoice/edit/42"],
  "/settings/payment-terms/7/edit": [
    "/",
    "/settings",
    "/settings/payment-terms",
    "/settings/payment-terms/7/edit",
  ],
  "/settings/company-users/5/change-password": [
    "/",
    "/settings",
    "/settings/company-users",
    "/settings/company-users/5/change-password",
  ],
};
const uuid = "0f8fad5b-d9cb-469f-a165-70867728950e";

describe("page titles and breadcrumbs", () => {
  it.each<[string, string, Array<[string, string?]>]>([
    ["/dashboard", "Dashboard", [["Dashboard"]]],
    ["/", "Dashboard", [["Dashboard"]]],
    ["/account", "Accounts", [["Dashboard", "/dashboard"], ["Accounts"]]],
    [
      "/account/view/123",
      "View",
      [["Dashboard", "/dashboard"], ["Accounts", "/account"], ["View", "/account/view"], ["Detail"]],
    ],
    [
      `/product/edit/${uuid}`,
      "Edit Product",
      [["Dashboard", "/dashboard"], ["Products", "/product"], ["Edit Product"]],
    ],
    [
      "/documents/invoice/create",
      "New Invoice",
      [["Dashboard", "/dashboard"], ["Documents", "/documents"], ["Invoice"], ["New Invoice"]],
    ],
    [
      "/documents/invoice/edit/42",
      "Edit Invoice",
      [["Dashboard", "/dashboard"], ["Documents", "/documents"], ["Invoice"], ["Edit Invoice"]],
    ],
    [
      "/settings/payment-terms/7/edit",
      "Edit Payment Term",
      [
        ["Dashboard", "/dashboard"],
        ["Settings", "/settings"],
        ["Payment Terms", "/settings/payment-terms"],
        ["Edit Payment Term"],
      ],
    ],
    [
      "/settings/company-users/5/change-password",
      "Change password",
      [
        ["Dashboard", "/dashboard"],
        ["Settings", "/settings"],
        ["Company Users", "/settings/company-users"],
        ["Change password"],
      ],
    ],
    ["/hrm/expense-claims", "Expense claims", [["Dashboard", "/dashboard"], ["HRM"], ["Expense claims"]]],
    [
      "/inventory/counts/5",
      "Stock Counts",
      [["Dashboard", "/dashboard"], ["Inventory"], ["Stock Counts", "/inventory/counts"], ["Detail"]],
    ],
    ["/report/gstr-1", "GSTR-1", [["Dashboard", "/dashboard"], ["Reports", "/report"], ["GSTR-1"]]],
    ["/123", "123", [["Dashboard", "/dashboard"], ["Detail"]]],
    [
      "/contact/dashboard/9",
      "Contact overview",
      [["Dashboard", "/dashboard"], ["Contacts", "/contact"], ["Contact overview"], ["Detail"]],
    ],
  ])("%s", (path, pageTitle, crumbs) => {
    const resolved = resolvePageTitle(path, matched[path]);
    expect(resolved.pageTitle).toBe(pageTitle);
    expect(resolved.title).toBe(`${pageTitle} · Kestrane`);
    expect(resolved.crumbs.map((crumb) => (crumb.to ? [crumb.label, crumb.to] : [crumb.label]))).toEqual(
      crumbs,
    );
  });
});

describe("fixed titles of pages the menu does not name", () => {
  it.each([
    ["/finance/bank-feeds/oauth", "Connect bank feed"],
    ["/finance/ledger-accounts", "Ledger accounts"],
  ])("%s is titled %s", (path, pageTitle) => {
    expect(resolvePageTitle(path, ["/", path]).pageTitle).toBe(pageTitle);
  });
});

describe("words of a path", () => {
  it.each([
    ["hrm", "HRM"],
    ["company-users", "Company Users"],
    ["api_keys", "API Keys"],
    ["email-preferences-bcc", "Email Preferences BCC"],
  ])("humanizes %s as %s", (segment, expected) => {
    expect(humanizeSegment(segment)).toBe(expected);
  });

  it.each([
    ["Categories", "Category"],
    ["PARTIES", "PARTY"],
    ["Price Lists", "Price List"],
    ["Boxes", "Box"],
    ["Branches", "Branch"],
    ["Addresses", "Address"],
    ["Proforma", "Proforma"],
    ["Stock Counts", "Stock Count"],
  ])("the singular of %s is %s", (label, expected) => {
    expect(singularize(label)).toBe(expected);
  });
});
