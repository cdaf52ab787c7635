/** How a route id places its route in the tree: its parent and the path relative to it. */

/** An index route (the page at its parent's own address) ends in "/". */
export function isIndexRouteId(id: string): boolean {
  return id !== "/" && id.endsWith("/");
}

/** The longest non-index route id that is a proper prefix of `id` at a segment boundary; "" for the root. */
export function parentRouteId(id: string, ids: ReadonlySet<string> | readonly string[]): string {
  let best = "";
  for (const candidate of ids) {
    if (candidate === "/" || candidate === id || isIndexRouteId(candidate)) continue;
    if (id.startsWith(`${candidate}/`) && candidate.length > best.length) best = candidate;
  }
  return best;
}

/**
 * The route's path below its parent: "/" for an index route, otherwise the rest of
 * the id without slashes at either end; a segment ending in "_" (which only
 * says "not inside the frame of this name") loses the "_".
 */
export function relativeRoutePath(id: string, parentId: string): string {
  const rest = id.slice(parentId.length).replace(/^\/+/, "").replace(/\/+$/, "");
  if (rest === "") return "/";
  return rest
    .split("/")
    .map((segment) => (segment.length > 1 && segment.endsWith("_") ? segment.slice(0, -1) : segment))
    .join("/");
}
