// @vitest-environment jsdom
import type { AnyRoute } from "@tanstack/react-router";
import { describe, expect, it } from "vitest";
import { createAppRouter, hasAllRoutes, loadAllRoutes } from "./appRouter";

const router = createAppRouter();

/** The id of the deepest route that answers an address, or undefined when none does. */
function routeIdAt(address: string): string | undefined {
  const [, params, found] = router.getMatchedRoutes(address);
  return params["**"] === undefined ? (found as AnyRoute | undefined)?.id : undefined;
}

const firstScreen: Array<[string, string]> = [
  ["/", "/"],
  ["/auth/login", "/auth/login"],
  ["/auth/register", "/auth/register"],
  ["/security/password-reset/tok", "/security/password-reset/$token"],
];
const later: Array<[string, string]> = [
  ["/dashboard", "/dashboard"],
  ["/documents/quote", "/documents/$type"],
  ["/settings/payment-terms", "/settings/payment-terms/"],
  ["/onboarding/company", "/onboarding/company"],
];

describe("the app router", () => {
  it.each(firstScreen)("answers %s from the start, before the other routes load", (address, id) => {
    expect(hasAllRoutes(router)).toBe(false);
    expect(routeIdAt(address)).toBe(id);
  });

  it.each(later)("answers %s only once every route has loaded", async (address, id) => {
    if (!hasAllRoutes(router)) expect(routeIdAt(address)).toBeUndefined();
    await loadAllRoutes(router);
    expect(hasAllRoutes(router)).toBe(true);
    expect(routeIdAt(address)).toBe(id);
  });

  it.each(firstScreen)("still answers %s the same way with every route", async (address, id) => {
    await loadAllRoutes(router);
    expect(routeIdAt(address)).toBe(id);
  });
});
