import { useRouter } from "@tanstack/react-router";
import { useCallback } from "react";

export type PageTarget = { to?: string; params?: Record<string, string> };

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
        const [routes] = router.getMatchedRoutes(pathname);
        // The start's code first: the browser takes a few files at a time, in the order asked.
        for (const route of routes) void route.options.staticData?.loadStart?.().catch(() => undefined);
        for (const route of routes) void router.loadRouteChunk(route)?.catch(() => undefined);
      } catch {
        // The press loads it.
      }
    },
    [router],
  );
}
