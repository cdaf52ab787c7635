// @vitest-environment jsdom
import type { AnyRoute } from "@tanstack/react-router";
import { describe, expect, it } from "vitest";
import type { ZodType } from "zod";
import type { MenuItem } from "../foundation/navigation/menuTypes";
import { freeToolLinks } from "../freeTools/frame/catalogue";
import { appMenus, appPaletteSearches } from "./menus/appMenus";
import { redirectRules } from "./redirects";
import { createAppRouter, loadAllRoutes } from "./appRouter";

const router = createAppRouter();
await loadAllRoutes(router);
const routes = Object.values(router.routesById) as AnyRoute[];

/** The address a link to a route id and its parameters opens; unnamed parameters get "7". */
function addressOf(to: string, params: Record<string, string> = {}): string {
  return to.replace(/\$(\w+)/g, (_whole, name: string) => encodeURIComponent(params[name] ?? "7"));
}

/** The deepest route that answers an address, or undefined when none does. */
function routeAt(address: string): AnyRoute | undefined {
  const [, , found] = router.getMatchedRoutes(address.split(/[?#]/)[0] ?? "");
  return found as AnyRoute | undefined;
}

const hasChildren = (route: AnyRoute) => (route.children?.length ?? 0) > 0;

describe("the route tree", () => {
  it("gives every route without children a page or a redirect", () => {
    const bare = routes.filter(
      (route) =>
        !route.isRoot && !hasChildren(route) && !route.options.component && !route.options.beforeLoad,
    );
    expect(bare.map((route) => route.id)).toEqual([]);
  });

  it("never puts two pages at one address", () => {
    const pages = routes.filter((route) => !route.isRoot && !hasChildren(route));
    const addresses = pages.map((route) => route.fullPath.replace(/\/$/, "") || "/");
    const repeated = addresses.filter((address, index) => addresses.indexOf(address) !== index);
    expect(repeated).toEqual([]);
  });

  const menuItems: MenuItem[] = [
    ...appMenus.top.flatMap((section) => [
      ...(section.to ? [{ label: section.label, to: section.to, params: section.params }] : []),
      ...(section.items ?? []),
      ...(section.columns ?? []).flatMap((column) => column.items),
    ]),
    ...appMenus.settings.flatMap((group) => group.items),
  ];
  const menuTargets = menuItems.flatMap((item) => [
    ...(item.to ? [addressOf(item.to, item.params)] : []),
    ...(item.createTo ? [addressOf(item.createTo, item.createParams)] : []),
  ]);

  it("answers every menu entry and its create button with a route", () => {
    expect(menuTargets.length).toBeGreaterThan(0);
    expect(menuTargets.filter((address) => routeAt(address) === undefined)).toEqual([]);
  });

  it("gives every free tool in the tool list a page at its own address", () => {
    const links = freeToolLinks();
    expect(links.length).toBeGreaterThan(0);
    const unanswered = links.filter((link) => {
      const found = routeAt(link.path);
      return !found?.options.component || found.fullPath.replace(/\/$/, "") !== link.path;
    });
    expect(unanswered.map((link) => link.path)).toEqual([]);
  });

  it("answers the palette's record entries with a route", () => {
    const hit = { id: 7, name: "Acme", documentType: "creditNote" };
    const entries = appPaletteSearches.flatMap((search) => search.toEntries([hit]));
    expect(entries.length).toBe(appPaletteSearches.length);
    const missing = entries.filter((entry) => routeAt(addressOf(entry.to ?? "", entry.params)) === undefined);
    expect(missing).toEqual([]);
  });

  it.each(Object.entries(redirectRules))("sends %s to an address that has a route", (_id, rule) => {
    const target = rule({ id: "7" }, "");
    const found = routeAt(target.href);
    expect(found, target.href).toBeDefined();
    expect(found?.options.component ?? hasChildren(found as AnyRoute)).toBeTruthy();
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
    expect(routeAt(path)?.id).toBe(routeId);
  });

  it("puts settings pages inside the settings frame and the API keys page outside it", () => {
    const [branch] = router.getMatchedRoutes("/settings/payment-terms/7/edit");
    expect(branch.map((route) => route.id)).toContain("/settings");
    const [apiKeys] = router.getMatchedRoutes("/security/api-keys");
    expect(apiKeys.map((route) => route.id)).not.toContain("/settings");
  });

  it.each([
    ["/auth/verify", "?token=12345678901234567890123", { token: "12345678901234567890123" }],
    ["/auth/accept-invite", "?token=0042", { token: "0042" }],
    ["/auth/confirm-sender", "?token=1e5", { token: "1e5" }],
    ["/auth/register-complete", "?email=a%40b.example&verifyUrl=x", { email: "a@b.example", verifyUrl: "x" }],
  ])("reads the token or address of %s%s as text", (path, query, expected) => {
    const schema = routeAt(path)?.options.validateSearch as ZodType;
    expect(schema.parse(router.options.parseSearch(query))).toEqual(expected);
  });
});
