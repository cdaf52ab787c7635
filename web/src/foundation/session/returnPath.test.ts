// @vitest-environment jsdom
import { beforeEach, describe, expect, it } from "vitest";
import { forgetReturnPath, isReturnablePath, rememberReturnPath, takeReturnPath } from "./returnPath";

describe("isReturnablePath", () => {
  it.each([
    ["/profile", true],
    ["/documents/invoice?page=2&sort=date", true],
    ["/settings/units#top", true],
    ["/", false],
    ["/auth/login", false],
    ["/auth/login/", false],
    ["/security/password-reset/abc", false],
    ["/onboarding/company", false],
    ["//evil.example/profile", false],
    ["/\\evil.example", false],
    ["https://evil.example/profile", false],
    ["profile", false],
    ["", false],
  ])("%j → %s", (path, expected) => {
    expect(isReturnablePath(path)).toBe(expected);
  });
});

describe("the page to return to", () => {
  beforeEach(() => sessionStorage.clear());

  it("is given once", () => {
    rememberReturnPath("/profile?tab=2");
    expect(takeReturnPath()).toBe("/profile?tab=2");
    expect(takeReturnPath()).toBeNull();
  });

  it("keeps the last page worth returning to, and ignores the others", () => {
    rememberReturnPath("/notifications");
    rememberReturnPath("/auth/login");
    expect(takeReturnPath()).toBe("/notifications");
  });

  it("is forgotten on request, and a tampered note is not followed", () => {
    rememberReturnPath("/profile");
    forgetReturnPath();
    expect(takeReturnPath()).toBeNull();
    sessionStorage.setItem("qv_return_path", "//evil.example");
    expect(takeReturnPath()).toBeNull();
    expect(sessionStorage.getItem("qv_return_path")).toBeNull();
  });
});
