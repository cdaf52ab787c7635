import type { AppRouter } from "./router";

/** Id of the deepest matched route, or "/" when nothing matched. */
export function currentRouteId(router: AppRouter): string {
  const matches = router.state.matches;
  return matches.at(-1)?.routeId ?? "/";
}

/** Reports a page view after every resolved navigation. */
export function trackPageViews(router: AppRouter, report: (routeId: string) => void): () => void {
  return router.subscribe("onResolved", () => report(currentRouteId(router)));
}
