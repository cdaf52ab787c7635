import type { AnyRoute, AnyRouter } from "@tanstack/react-router";
import type { FetchQueryOptions, QueryKey } from "@tanstack/react-query";
import { queryClient } from "../api/queryClient";
import { loadOnce } from "../async/loadOnce";
import { startListSettings } from "../table/listSettingsQuery";

/**
 * What a page asks the service for, given the address's search values and path parameters;
 * the promise it may give settles once the answers the page draws first are in.
 */
export type StartData = (
  search: Record<string, unknown>,
  params: Record<string, string>,
) => Promise<unknown> | undefined;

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

/** The answers the last start asked for, and the address it started them for. */
let started: { href: string; answers: Promise<unknown> } | undefined;

/**
 * Starts the data of every route that answers the address and names some; a failure is the
 * page's to show. `href`, when given, is the address the answers are kept for (`startedAnswers`).
 */
export function startRouteData(
  routes: readonly AnyRoute[],
  search: Record<string, unknown>,
  params: Record<string, string> = {},
  href?: string,
): void {
  const answers: Promise<unknown>[] = [];
  for (const route of routes) {
    const { startData: start, listSettings } = route.options.staticData ?? {};
    try {
      const answer = start?.(search, params);
      if (answer) answers.push(answer.catch(() => undefined));
      if (listSettings !== undefined)
        answers.push(
          startListSettings(typeof listSettings === "string" ? listSettings : listSettings(params)).catch(
            () => undefined,
          ),
        );
    } catch {
      // The page asks again when it renders.
    }
  }
  started = href === undefined ? undefined : { href, answers: Promise.all(answers) };
}

/**
 * Settles once the answers started for `href` are in (failed ones too: the page shows the
 * failure), or after `limitMs`, whichever comes first; at once when nothing was started for it.
 */
export function startedAnswers(href: string, limitMs: number): Promise<void> {
  if (started?.href !== href) return Promise.resolve();
  const { answers } = started;
  return new Promise((resolve) => {
    const timer = setTimeout(resolve, limitMs);
    void answers.then(() => {
      clearTimeout(timer);
      resolve();
    });
  });
}

/**
 * How long a switch to another page waits for the answers it started before drawing the page
 * without them (its skeleton): an answer that comes within it is drawn with the page, once.
 */
export const STARTED_ANSWERS_WAIT_MS = 300;

/**
 * A switch inside the app to a page that starts its answers with the navigation draws the page
 * once they are in (or after `limitMs`), meanwhile leaving the page it came from in place under
 * the progress bar, rather than drawing the page's skeleton, laying it out and painting it, then
 * drawing it again with its rows as soon as the answer comes. The page's code loads beside the
 * wait. The first page of a visit is drawn as before, and a change of the search values within a
 * page (its next page of rows, its filters) never waits. Given to every route of the router that
 * names `startData`, each part's routes being built without it.
 */
export function drawWithStartedAnswers(router: AnyRouter, limitMs = STARTED_ANSWERS_WAIT_MS): void {
  const loader = ({ cause, location }: { cause: string; location: { href: string } }) =>
    cause === "enter" && router.state.resolvedLocation !== undefined
      ? startedAnswers(location.href, limitMs)
      : undefined;
  for (const route of Object.values(router.routesById as Record<string, AnyRoute>)) {
    const options = route.options as { loader?: unknown; staticData?: { startData?: unknown } };
    if (options.staticData?.startData !== undefined && options.loader === undefined) options.loader = loader;
  }
}

/**
 * Asks for a query's answer into the cache under the key its page reads. The promise settles at
 * once when the cache already holds an answer to draw (a newer one may still be on its way),
 * else when the answer is in; it never rejects (a failure is the page's to show).
 */
export function startQuery<Data, Key extends QueryKey>(
  options: FetchQueryOptions<Data, Error, Data, Key>,
): Promise<void> {
  const held = queryClient.getQueryData(options.queryKey) !== undefined;
  const asked = queryClient.prefetchQuery(options);
  return held ? Promise.resolve() : asked;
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
      const asked =
        loaded !== undefined
          ? run(loaded, search, params)
          : start.load().then((module) => run(module, search, params));
      return asked.catch(() => undefined);
    },
  };
}
