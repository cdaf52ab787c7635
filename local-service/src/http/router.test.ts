import { describe, expect, it } from "vitest";
import { areas } from "../areas/index.js";
import { compileRoutes, matchRoute } from "./router.js";
import type { Method, Route } from "./types.js";

const route = (method: Method, path: string): Route => ({ method, path, handler: () => undefined });

/** The path of the route that answers, or the methods offered instead, or null. */
function answering(routes: Route[], method: string, path: string) {
  const match = matchRoute(compileRoutes(routes), method, path);
  if (match === null) return null;
  return "allowed" in match ? { allowed: match.allowed } : match.route.path;
}

describe("matchRoute", () => {
  const overlapping = [
    route("GET", "/api/v1/documents/:id"),
    route("GET", "/api/v1/documents/search"),
    route("GET", "/api/v1/documents/:type/:id"),
    route("GET", "/api/v1/documents/:type/next-number"),
    route("GET", "/api/v1/documents/invoice/:id"),
    route("PUT", "/api/v1/documents/:id"),
  ];

  it.each<[string, string, string, unknown]>([
    ["a fixed path before a parameter", "GET", "/api/v1/documents/search", "/api/v1/documents/search"],
    ["a parameter where nothing fixed matches", "GET", "/api/v1/documents/42", "/api/v1/documents/:id"],
    [
      "the leftmost fixed segment decides",
      "GET",
      "/api/v1/documents/invoice/next-number",
      "/api/v1/documents/invoice/:id",
    ],
    [
      "a later fixed segment",
      "GET",
      "/api/v1/documents/quote/next-number",
      "/api/v1/documents/:type/next-number",
    ],
    ["two parameters", "GET", "/api/v1/documents/quote/7", "/api/v1/documents/:type/:id"],
    ["another method on a parameter path", "PUT", "/api/v1/documents/search", "/api/v1/documents/:id"],
    ["only other methods match", "DELETE", "/api/v1/documents/search", { allowed: ["GET", "PUT"] }],
    ["nothing matches", "GET", "/api/v1/documents", null],
  ])("%s, whatever the order of the routes", (_case, method, path, expected) => {
    expect(answering(overlapping, method, path)).toEqual(expected);
    expect(answering([...overlapping].reverse(), method, path)).toEqual(expected);
  });

  it("decodes parameters", () => {
    const match = matchRoute(compileRoutes([route("GET", "/files/:name")]), "GET", "/files/a%20b.pdf");
    expect(match !== null && "params" in match && match.params).toEqual({ name: "a b.pdf" });
  });

  it.each([
    ["the same path", "/api/v1/me", "/api/v1/me"],
    ["the same shape under other parameter names", "/api/v1/documents/:id", "/api/v1/documents/:key"],
  ])("refuses two routes with %s and method", (_case, first, second) => {
    expect(() => compileRoutes([route("GET", first), route("GET", second)])).toThrow(
      `Two routes answer GET ${second}.`,
    );
    expect(() => compileRoutes([route("GET", first), route("PUT", second)])).not.toThrow();
  });
});

describe("the service's areas", () => {
  it("each route answers its own path, whatever the order of the areas", () => {
    const inOrder = compileRoutes(areas.flatMap((area) => area.routes));
    const reversed = compileRoutes([...areas].reverse().flatMap((area) => area.routes));
    for (const own of inOrder) {
      const path = own.path.replace(/:[^/]+/g, "sample-value");
      for (const routes of [inOrder, reversed]) {
        const match = matchRoute(routes, own.method, path);
        expect(match !== null && "route" in match && match.route.path, `${own.method} ${own.path}`).toBe(
          own.path,
        );
      }
    }
  });
});
