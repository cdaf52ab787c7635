import type { Method, Route } from "./types.js";

type CompiledRoute = Route & { pattern: RegExp; names: string[] };

export type Match = { route: Route; params: Record<string, string> } | { allowed: Method[] } | null;

export function compileRoutes(routes: Route[]): CompiledRoute[] {
  return routes.map((route) => {
    const names: string[] = [];
    const source = route.path
      .split("/")
      .map((segment) => {
        if (segment.startsWith(":")) {
          names.push(segment.slice(1));
          return "([^/]+)";
        }
        return segment.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");
      })
      .join("/");
    return { ...route, pattern: new RegExp(`^${source}$`), names };
  });
}

/** The route for a method and path; when only the method differs, the methods that would match. */
export function matchRoute(routes: CompiledRoute[], method: string, path: string): Match {
  const allowed: Method[] = [];
  for (const route of routes) {
    const found = route.pattern.exec(path);
    if (!found) continue;
    if (route.method !== method) {
      allowed.push(route.method);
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
