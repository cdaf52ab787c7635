import { describe, expect, it } from "vitest";
import { isOnboardingPath, isPublicPath } from "./publicPaths";

describe("isPublicPath", () => {
  it.each([
    ["/auth/login", true],
    ["/auth/login/", true],
    ["/auth/login//", true],
    ["/auth/register-complete", true],
    ["/gst-calculator", true],
    ["/pos/till", true],
    ["/pos/display/", true],
    ["/security/password-reset", true],
    ["/security/password-reset/abc", true],
    ["/receipt-invoice/tok-123", true],
    ["/receipt-invoicex", false],
    ["/security/password-resets", false],
    ["/auth/login/extra", false],
    ["/dashboard", false],
    ["/", false],
    ["/pos/registers", false],
    ["/onboarding/verify", false],
  ])("%s: %s", (path, expected) => {
    expect(isPublicPath(path)).toBe(expected);
  });
});

describe("isOnboardingPath", () => {
  it.each([
    ["/onboarding/verify", true],
    ["/onboarding/company/", true],
    ["/onboarding", false],
    ["/onboarding/other", false],
  ])("%s: %s", (path, expected) => {
    expect(isOnboardingPath(path)).toBe(expected);
  });
});
