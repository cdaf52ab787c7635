import type { Method, Route } from "./types.js";

type CompiledRoute = Route & { pattern: RegExp; names: string[]; rank: string };

export type Match = { route: Route; params: Record<string, string> } | { allowed: Method[] } | null;

const isParameter = (segment: string) => segment.startsWith(":");

/** A path's shape with its parameter names left out: "/a/:id" and "/a/:key" share "/a/:". */
const shapeOf = (path: string) => path.replace(/:[^/]+/g, ":");

/**
 * Compiles the routes for `matchRoute`. Where several paths match one address, the one with a
 * fixed segment where the others have a parameter wins, read from the left ("/documents/search"
 * before "/documents/:id"), so the order in which areas are listed never decides. Two routes
 * with the same method and path shape would leave it to that order, so they are refused.
 */
export function compileRoutes(routes: Route[]): CompiledRoute[] {
  const seen = new Set<string>();
  for (const route of routes) {
    const key = `${route.method} ${shapeOf(route.path)}`;
    if (seen.has(key)) throw new Error(`Two routes answer ${route.method} ${route.path}.`);
    seen.add(key);
  }
  const compiled = routes.map((route) => {
    const names: string[] = [];
    const segments = route.path.split("/");
    const source = segments
      .map((segment) => {
        if (isParameter(segment)) {
          names.push(segment.slice(1));
          return "([^/]+)";
        }
        return segment.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");
      })
      .join("/");
    const rank = segments.map((segment) => (isParameter(segment) ? "1" : "0")).join("");
    return { ...route, pattern: new RegExp(`^${source}$`), names, rank };
  });
  return compiled.sort((a, b) => (a.rank < b.rank ? -1 : a.rank > b.rank ? 1 : 0));
}

/** The route for a method and path; when only the method differs, the methods that would match. */
export function matchRoute(routes: CompiledRoute[], method: string, path: string): Match {
  const allowed: Method[] = [];
  for (const route of routes) {
    const found = route.pattern.exec(path);
    if (!found) continue;
    if (route.method !== method) {
      if (!allowed.includes(route.method)) allowed.push(route.method);
      continue;
    }
    const params: Record<string, string> = {};
    route.names.forEach((name, index) => {
      params[name] = decodeURIComponent(found[index + 1] ?? "");
    });
    return { route, params };
  }
  return allowed.length > 0 ? { allowed } : null;
}
