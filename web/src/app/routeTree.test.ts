import { describe, expect, it } from "vitest";
import { allRouteSpecs, createAppRouter } from "./router";
import { parentRouteId, relativeRoutePath } from "./routeTreeShape";

const ids = allRouteSpecs.map((spec) => spec.id);

describe("route tree shape", () => {
  it.each([
    ["/account/", "/account", "/"],
    ["/account/edit/$id", "/account/edit", "$id"],
    ["/documents/$type/", "/documents", "$type"],
    ["/documents/$type/edit/$id", "/documents", "$type/edit/$id"],
    ["/documents/$id/edit", "/documents", "$id/edit"],
    ["/finance/bank-feeds_/oauth", "", "finance/bank-feeds/oauth"],
    ["/finance/bank-statements/$id/reconcile/$lineId", "/finance/bank-statements/$id", "reconcile/$lineId"],
    ["/settings/payment-terms/$id/edit", "/settings/payment-terms", "$id/edit"],
    ["/settings/practice", "/settings", "practice"],
    ["/security/api-keys", "", "security/api-keys"],
    ["/crm/mailing-list-contacts/", "", "crm/mailing-list-contacts"],
    ["/", "", "/"],
    ["/tasks/$module/$accountId/", "/tasks/$module/$accountId", "/"],
  ])("%s sits under %j at %j", (id, parent, path) => {
    expect(parentRouteId(id, ids)).toBe(parent);
    expect(relativeRoutePath(id, parent)).toBe(path);
  });
});

describe("the route tree", () => {
  const router = createAppRouter();

  it("holds 327 routes below the root: 303 pages and frames, the sample list, 23 redirects", () => {
    expect(allRouteSpecs.filter((spec) => spec.kind === "redirect")).toHaveLength(23);
    expect(allRouteSpecs).toHaveLength(327);
    expect(Object.keys(router.routesById)).toHaveLength(328);
  });

  it.each([
    ["/account", "/account/"],
    ["/documents/quote", "/documents/$type"],
    ["/documents/credit-note/edit/42", "/documents/$type/edit/$id"],
    ["/documents/42/edit", "/documents/$id/edit"],
    ["/documents/create", "/documents/create"],
    ["/documents/quote/create", "/documents/$type/create"],
    ["/finance/bank-feeds/oauth", "/finance/bank-feeds/oauth"],
    ["/finance/bank-feeds", "/finance/bank-feeds"],
    ["/settings/payment-terms/7/edit", "/settings/payment-terms/$id/edit"],
    ["/settings/payment-terms", "/settings/payment-terms/"],
    ["/security/password-reset/tok", "/security/password-reset/$token"],
    ["/accounts", "/accounts"],
  ])("%s matches %s", (path, routeId) => {
    const [, , found] = router.getMatchedRoutes(path);
    expect(found?.id).toBe(routeId);
  });

  it("puts settings pages inside the settings frame and the API keys page outside it", () => {
    const [branch] = router.getMatchedRoutes("/settings/payment-terms/7/edit");
    expect(branch.map((route) => route.id)).toContain("/settings");
    const [apiKeys] = router.getMatchedRoutes("/security/api-keys");
    expect(apiKeys.map((route) => route.id)).not.toContain("/settings");
  });
});
