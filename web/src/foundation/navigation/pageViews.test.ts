import { describe, expect, it } from "vitest";
import { currentRouteId } from "./pageViews";

describe("the route a page view reports", () => {
  it.each([
    [[], ""],
    [[{ routeId: "__root__" }], "/"],
    [
      [{ routeId: "__root__" }, { routeId: "/documents" }, { routeId: "/documents/$type/edit/$id" }],
      "/documents/$type/edit/$id",
    ],
  ])("matches %j report %j", (matches, expected) => {
    expect(currentRouteId({ state: { matches } })).toBe(expected);
  });
});
