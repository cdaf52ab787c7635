import type { AnyRoute } from "@tanstack/react-router";

/** What a page asks the service for, given the address's search values and path parameters. */
export type StartData = (search: Record<string, unknown>, params: Record<string, string>) => void;

declare module "@tanstack/react-router" {
  // Each route may name what its page asks for first.
  // eslint-disable-next-line @typescript-eslint/consistent-type-definitions
  interface StaticDataRouteOption {
    /**
     * Started as soon as the root guard lets the signed-in user see the page, beside the
     * session's last requests rather than after the page's first render. It fills the query
     * cache under the keys the page reads, so that nothing is asked twice.
     */
    startData?: StartData;
  }
}

/** Starts the data of every route that answers the address and names some; a failure is the page's to show. */
export function startRouteData(
  routes: readonly AnyRoute[],
  search: Record<string, unknown>,
  params: Record<string, string> = {},
): void {
  for (const route of routes) {
    const start: StartData | undefined = route.options.staticData?.startData;
    try {
      start?.(search, params);
    } catch {
      // The page asks again when it renders.
    }
  }
}
