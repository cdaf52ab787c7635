import type { AnyRoute } from "@tanstack/react-router";
import { loadOnce } from "../async/loadOnce";
import { startListSettings } from "../table/listSettingsQuery";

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
    /**
     * The code `startData` needs, when it is a module of its own: loaded with the page's code
     * before a navigation (a menu entry under the pointer), so that the press need not wait
     * for it before asking.
     */
    loadStart?: () => Promise<unknown>;
    /**
     * The key the page's list keeps its settings under (its table's `pageKey`), given the path
     * parameters: asked for with `startData` on a device that holds no copy of its own, so that
     * its columns come with its rows rather than one request after the table is first drawn.
     */
    listSettings?: string | ((params: Record<string, string>) => string);
  }
}

/** Starts the data of every route that answers the address and names some; a failure is the page's to show. */
export function startRouteData(
  routes: readonly AnyRoute[],
  search: Record<string, unknown>,
  params: Record<string, string> = {},
): void {
  for (const route of routes) {
    const { startData: start, listSettings } = route.options.staticData ?? {};
    try {
      start?.(search, params);
      if (listSettings !== undefined)
        void startListSettings(typeof listSettings === "string" ? listSettings : listSettings(params));
    } catch {
      // The page asks again when it renders.
    }
  }
}

/**
 * A page's start kept in a module of its own, so that its requests need not wait for the page's
 * code: run at once when the module is already loaded (a menu entry under the pointer loads it
 * with the page's code), else as soon as the load under way arrives. A start that came while the
 * module was on its way waits for that load, not for one of its own, which could come only after
 * the page's first render. A failure is the page's to show; a failed load is tried again.
 */
export function startFromModule<Start>(
  load: () => Promise<Start>,
  run: (start: Start, search: Record<string, unknown>, params: Record<string, string>) => Promise<unknown>,
): { loadStart: () => Promise<Start>; startData: StartData } {
  const start = loadOnce(load);
  return {
    loadStart: start.load,
    startData: (search, params) => {
      const loaded = start.loaded();
      const started =
        loaded !== undefined
          ? run(loaded, search, params)
          : start.load().then((module) => run(module, search, params));
      started.catch(() => {});
    },
  };
}
