// @vitest-environment jsdom
import type { AnyRoute } from "@tanstack/react-router";
import { describe, expect, it, vi } from "vitest";
import { createAppRouter, hasAllRoutes, loadAllRoutes, loadPageStartsWhenIdle } from "./appRouter";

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

describe("the pages' start modules", () => {
  it("are all fetched once the main thread is idle, and nothing else of their pages", async () => {
    await loadAllRoutes(router);
    const idle: Array<() => void> = [];
    vi.stubGlobal("requestIdleCallback", (work: () => void) => idle.push(work));
    const routes = Object.values(router.routesById as Record<string, AnyRoute>);
    const starts = routes.flatMap((route) => {
      const staticData = route.options.staticData as { loadStart?: () => Promise<unknown> } | undefined;
      if (!staticData?.loadStart) return [];
      const loadStart = vi.fn(() => Promise.resolve());
      staticData.loadStart = loadStart;
      return [loadStart];
    });
    const pageCode = vi.spyOn(router, "loadRouteChunk");
    try {
      loadPageStartsWhenIdle(router);
      expect(starts.some((start) => start.mock.calls.length > 0)).toBe(false);
      for (const work of idle) work();
      // Every list, report and register page that starts its requests early has one.
      expect(starts.length).toBeGreaterThanOrEqual(10);
      for (const start of starts) expect(start).toHaveBeenCalledTimes(1);
      expect(pageCode).not.toHaveBeenCalled();
    } finally {
      vi.unstubAllGlobals();
      pageCode.mockRestore();
    }
  });
});
