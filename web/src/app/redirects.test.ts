import { describe, expect, it } from "vitest";
import { redirectRouteIds, resolveRedirect } from "./redirects";

describe("redirect routes", () => {
  it.each<[string, Record<string, string>, string, string, boolean]>([
    ["/accounts", {}, "", "/account", true],
    ["/accounts", {}, "?page=2&search=acme", "/account?page=2&search=acme", true],
    ["/contacts", {}, "?q=a%20b", "/contact?q=a%20b", true],
    ["/products", {}, "?page=3", "/product?page=3", true],
    ["/product-categories", {}, "?x=1", "/product-category?x=1", true],
    ["/product-groups", {}, "", "/product-group", true],
    ["/projects", {}, "?status=open", "/project?status=open", true],
    ["/practice", {}, "?x=1", "/settings/practice", true],
    ["/bank-statement-timeline", {}, "?x=1", "/finance/bank-transactions", false],
    ["/helpdesk-dashboard", {}, "", "/helpdesk", false],
    ["/settings/system-integrations", {}, "?tab=app", "/settings/extensions?tab=app", true],
    ["/settings/company-access", {}, "?x=1", "/settings/accountants", true],
    ["/finance/vat-codes", {}, "?x=1", "/finance/tax-codes", false],
    ["/finance/vat-report-sections", {}, "", "/finance/tax-report-sections", false],
    ["/report/vat-declaration", {}, "?year=2024", "/report/tax-return", false],
    ["/profile/account-settings", {}, "?x=1", "/profile#preferences", false],
    ["/crm/mailing-list-contacts/", {}, "?x=1", "/crm/mailing-lists", false],
    ["/account/create", {}, "", "/account?create=customer", true],
    ["/account/create", {}, "?role=supplier&person=true", "/account?create=supplier&createPerson=true", true],
    ["/account/create", {}, "?role=nobody&person=false", "/account?create=customer", true],
    ["/product-category/create", {}, "?x=1", "/product-category?create=true", true],
    ["/project/tasks/create", {}, "", "/project/tasks?create=true", true],
    ["/project/teams/create", {}, "", "/project/teams?create=true", true],
    ["/documents/", {}, "", "/documents/invoice", true],
    ["/documents/", {}, "?documentType=quote&page=2", "/documents/quote?page=2", true],
    ["/documents/", {}, "?documentType=nonsense", "/documents/invoice", true],
    ["/documents/", {}, "?page=2&documentType=creditNote", "/documents/credit-note?page=2", true],
    [
      "/documents/create",
      {},
      "?documentType=purchaseOrder&from=account&relatedId=7",
      "/documents/purchase-order/create?from=account&relatedId=7",
      true,
    ],
    ["/documents/create", {}, "", "/documents/invoice/create", true],
    [
      "/documents/$id/edit",
      { id: "42" },
      "?documentType=purchase&x=1",
      "/documents/purchase/edit/42?x=1",
      true,
    ],
    ["/documents/$id/edit", { id: "42" }, "?documentType=Invoice", "/documents/invoice/edit/42", true],
    ["/documents/$id/edit", { id: "42" }, "", "/documents/invoice/edit/42", true],
  ])("%s %j%s goes to %s", (routeId, params, query, href, replace) => {
    expect(resolveRedirect(routeId, params, query)).toEqual({ href, replace });
  });

  it("every redirect route has a rule, and there are 23", () => {
    expect(redirectRouteIds).toHaveLength(23);
    expect(resolveRedirect("/dashboard", {}, "")).toBeNull();
  });
});
