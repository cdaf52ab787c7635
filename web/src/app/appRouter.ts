import { createRouter, parseSearchWith, redirect, type AnyRoute } from "@tanstack/react-router";
import { whenIdle } from "../foundation/async/whenIdle";
import * as auth from "../foundation/auth/routes";
import { parseSearchValue } from "../foundation/format/searchValues";
import { homeRoute } from "../foundation/frame/homeRoute";
import { installRootGuard, notFoundPage, rootRoute, type GuardLocation } from "../foundation/frame/rootRoute";
import { drawWithStartedAnswers, startRouteData } from "../foundation/navigation/startData";
import { loadPageCode, loadPageStarts } from "../foundation/navigation/usePageCodePreload";
import { getToken } from "../foundation/session/tokenStorage";
import type { routeTree } from "./router";
import { pageAllowedAtOnce, rootGuard, startUserChecks } from "./rootGuard";
import { loadWholeStyleSheet } from "./wholeStyleSheet";

/**
 * The routes a signed-out start draws its first screen with: the bare address and the
 * sign-in pages. Every other route (each part's table, with its searches and loaders) loads
 * once the first screen is up, or before a navigation that needs it, so that the first
 * screen stays as light as it is however many parts the client grows.
 */
const startTree = rootRoute.addChildren([homeRoute, ...auth.routes]);

export function createAppRouter() {
  const router = createRouter({
    // Typed as the whole tree, which the same root carries once `loadAllRoutes` has run:
    // links and searches are checked against every route, not only the first screen's.
    routeTree: startTree as unknown as typeof routeTree,
    parseSearch: parseSearchWith(parseSearchValue),
    scrollToTopSelectors: ["#root"],
    defaultNotFoundComponent: notFoundPage,
  });
  installRootGuard(async (location: GuardLocation) => {
    if (!hasAllRoutes(router) && !startTreeAnswers(router, location.pathname)) {
      // The user is read while the routes load, rather than once they are in.
      startUserChecks(location.pathname, location.searchStr);
      await loadAllRoutes(router);
      // The address was matched against the first screen's routes: match it again.
      throw redirect({ href: location.href, replace: true });
    }
    return rootGuard(location, () => {
      if (startedEarly === location.href) {
        startedEarly = undefined;
        return;
      }
      const [matched, params] = router.getMatchedRoutes(location.pathname);
      startRouteData(matched, location.search, params, location.href);
    });
  });
  // The address a navigation inside the app started its page for as the address changed.
  let startedEarly: string | undefined;
  // Subscribed before the router's own load, so that this runs first: the page's code and
  // requests leave with the change of address, before the router draws its pending state and
  // runs the guard, when the guard's answer is already known (see `pageAllowedAtOnce`). The
  // guard then finds them on their way rather than starting them again.
  router.history.subscribe(({ location: changed }) => {
    startedEarly = undefined;
    if (!hasAllRoutes(router)) return;
    const location = router.parseLocation(changed);
    if (!pageAllowedAtOnce(location.pathname, location.searchStr)) return;
    const [matched, params] = router.getMatchedRoutes(location.pathname);
    // The requests first: a start whose code is still to come asks for that code before the
    // page's own, so that its answers are on their way while the rest of the page's code comes.
    startRouteData(matched, location.search, params, location.href);
    loadPageCode(router, matched);
    startedEarly = location.href;
  });
  return router;
}

export type AppRouter = ReturnType<typeof createAppRouter>;

const loaded = new WeakMap<AppRouter, Promise<void>>();
const complete = new WeakSet<AppRouter>();

/** Whether a route of the first screen's tree, not only the root, answers the path. */
function startTreeAnswers(router: AppRouter, pathname: string): boolean {
  const [, params, found] = router.getMatchedRoutes(pathname);
  return found !== undefined && params["**"] === undefined;
}

export function hasAllRoutes(router: AppRouter): boolean {
  return complete.has(router);
}

/**
 * Loads every route (and the not-found page, so that no address waits for it) and gives them
 * to the router, once; a failed load is tried again on the next call.
 */
export function loadAllRoutes(router: AppRouter): Promise<void> {
  let loading = loaded.get(router);
  if (loading === undefined) {
    loading = Promise.all([import("./router"), notFoundPage.preload?.(), loadWholeStyleSheet()]).then(
      () => {
        // The whole tree hangs from the same root route as the first screen's: build the
        // router's lookup tables again from it.
        router.setRoutes(router.buildRouteTree());
        drawWithStartedAnswers(router);
        complete.add(router);
        preloadStartPage(router);
      },
      (error: unknown) => {
        loaded.delete(router);
        throw error;
      },
    );
    loaded.set(router, loading);
  }
  return loading;
}

/**
 * Fetches the start address's page (its lazy component, and the module that starts its
 * requests) beside the session checks that run before it renders, rather than after them: once
 * the checks let the page be seen, its requests then leave at once instead of after a module's
 * load, which would put them behind the page's first render. A failed fetch is left to the
 * navigation itself.
 */
function preloadStartPage(router: AppRouter): void {
  loadPageCode(router, router.getMatchedRoutes(window.location.pathname)[0]);
}

/**
 * Fetches, once the main thread is first idle, the small modules that start the pages' requests
 * (a few tens of kilobytes for all of them): a page's first visit then sends its requests as the
 * address changes, beside its code, instead of after a module's fetch. Only those modules: their
 * pages' code, and a chart library one of them asks for, still come when a page is opened. A
 * failed fetch is left to the page's visit, which fetches it again.
 */
export function loadPageStartsWhenIdle(router: AppRouter): void {
  whenIdle(() => loadPageStarts(Object.values(router.routesById as Record<string, AnyRoute>)));
}

/**
 * Loads the rest of the routes: right away for a signed-in user or a start address outside the
 * first screen's routes; for a signed-out start, with the first form sent from the start screens
 * (the sign-in press, so that the routes arrive beside the answer), or before a navigation that
 * needs them. Until then the first screen fetches nothing it does not draw.
 */
export function loadRestOfRoutes(router: AppRouter): void {
  if (getToken() !== null || !startTreeAnswers(router, window.location.pathname)) {
    void loadAllRoutes(router).catch(() => {});
    return;
  }
  const load = () => {
    document.removeEventListener("submit", load, true);
    void loadAllRoutes(router).catch(() => {});
  };
  document.addEventListener("submit", load, true);
}

declare module "@tanstack/react-router" {
  // Registering the router types every Link, navigate and useSearch against its routes.
  // eslint-disable-next-line @typescript-eslint/consistent-type-definitions
  interface Register {
    router: AppRouter;
  }
}
