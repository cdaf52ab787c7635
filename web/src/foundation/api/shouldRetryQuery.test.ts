import { describe, expect, it } from "vitest";
import { ApiRequestError } from "./apiError";
import { shouldRetryQuery } from "./shouldRetryQuery";

describe("shouldRetryQuery", () => {
  it.each([
    ["404", new ApiRequestError("x", 404), 0, false],
    ["400", new ApiRequestError("x", 400), 0, false],
    ["422", new ApiRequestError("x", 422), 0, false],
    ["499", new ApiRequestError("x", 499), 0, false],
    ["408 once", new ApiRequestError("x", 408), 0, true],
    ["429 once", new ApiRequestError("x", 429), 0, true],
    ["429 not twice", new ApiRequestError("x", 429), 1, false],
    ["503 once", new ApiRequestError("x", 503), 0, true],
    ["503 not twice", new ApiRequestError("x", 503), 1, false],
    ["a network error once", new TypeError("Failed to fetch"), 0, true],
    ["a network error not twice", new TypeError("Failed to fetch"), 1, false],
  ])("%s", (_case, error, failureCount, retry) => {
    expect(shouldRetryQuery(failureCount, error)).toBe(retry);
  });
});
