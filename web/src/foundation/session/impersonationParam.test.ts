// @vitest-environment jsdom
import { afterEach, describe, expect, it } from "vitest";
import { IMPERSONATE_KEY, withImpersonation } from "./impersonationParam";

afterEach(() => {
  window.localStorage.clear();
});

describe("withImpersonation", () => {
  it.each([
    ["/api/v1/me", "/api/v1/me?_switch_user=eve%2Bx%40example.com"],
    ["/api/v1/accounts?page=2", "/api/v1/accounts?page=2&_switch_user=eve%2Bx%40example.com"],
    ["/api/v1/me#top", "/api/v1/me?_switch_user=eve%2Bx%40example.com#top"],
    ["/api/v1/list?a=1#part", "/api/v1/list?a=1&_switch_user=eve%2Bx%40example.com#part"],
    ["/api/v1/me#a?b=1", "/api/v1/me?_switch_user=eve%2Bx%40example.com#a?b=1"],
    ["/api/v1/me?_switch_user=other", "/api/v1/me?_switch_user=other"],
  ])("%s becomes %s while impersonating", (path, expected) => {
    window.localStorage.setItem(IMPERSONATE_KEY, "eve+x@example.com");
    expect(withImpersonation(path)).toBe(expected);
  });

  it("leaves the path alone without an impersonation", () => {
    expect(withImpersonation("/api/v1/me?a=1#top")).toBe("/api/v1/me?a=1#top");
  });
});
