import { rootRouteId } from "@tanstack/react-router";

/** The part of the router that page-view reporting reads. */
export type RouterWithMatches = {
  state: { matches: ReadonlyArray<{ routeId: string }> };
  subscribe: (event: "onResolved", listener: () => void) => () => void;
};

/**
 * Id of the deepest matched route, or "/" when nothing matched; "" while the router
 * has not resolved its first navigation (that navigation reports itself once resolved).
 */
export function currentRouteId(router: Pick<RouterWithMatches, "state">): string {
  const routeId = router.state.matches.at(-1)?.routeId;
  if (routeId === undefined) return "";
  return routeId === rootRouteId ? "/" : routeId;
}

/** Reports a page view after every resolved navigation. */
export function trackPageViews(router: RouterWithMatches, report: (routeId: string) => void): () => void {
  return router.subscribe("onResolved", () => report(currentRouteId(router)));
}
