import { useRouter, type AnyRoute, type AnyRouter } from "@tanstack/react-router";
import { useCallback } from "react";

export type PageTarget = { to?: string; params?: Record<string, string> };

/** Fetches the modules that start `routes`' requests; a failed fetch is left to the navigation. */
export function loadPageStarts(routes: readonly AnyRoute[]): void {
  for (const route of routes) void route.options.staticData?.loadStart?.().catch(() => undefined);
}

/**
 * Fetches the code of `routes`' starts, then of their pages: the browser takes a few files at a
 * time, in the order asked, so the start's requests can leave once its code is in while the
 * page's code still comes. A failed fetch is left to the navigation, which fetches it again and
 * shows its failure.
 */
export function loadPageCode(router: AnyRouter, routes: readonly AnyRoute[]): void {
  loadPageStarts(routes);
  for (const route of routes) void Promise.resolve(router.loadRouteChunk(route)).catch(() => undefined);
}

/**
 * Loads the code of the page a menu entry leads to while the pointer rests on it or the
 * keyboard reaches it, so that the press waits for the page's answers only. Only code is
 * loaded: the page's requests go out on the press, once. A failed load is left to the press,
 * which loads the code again and shows its failure.
 */
export function usePageCodePreload(): (target: PageTarget) => void {
  const router = useRouter();
  return useCallback(
    ({ to, params }: PageTarget) => {
      if (!to) return;
      try {
        const { pathname } = router.buildLocation({ to, params } as Parameters<
          typeof router.buildLocation
        >[0]);
        loadPageCode(router, router.getMatchedRoutes(pathname)[0]);
      } catch {
        // The press loads it.
      }
    },
    [router],
  );
}
