import { describe, expect, it } from "vitest";
import { decideBeforeUser, decideForUser, languageForUser, type GuardRequest } from "./guardDecision";

const base: GuardRequest = {
  host: "app.kestrane.com",
  path: "/dashboard",
  search: "",
  tillBase: "https://till.kestrane.com",
  token: null,
  hasPairedDevice: false,
};

describe("the guard before it reads the user", () => {
  it.each<[string, Partial<GuardRequest>, ReturnType<typeof decideBeforeUser>]>([
    [
      "till host, private path",
      { host: "till.kestrane.com", token: "t" },
      { kind: "redirect", to: "/pos/till" },
    ],
    [
      "till host (any case), sign-in",
      { host: "POS.shop.example", path: "/auth/login" },
      { kind: "redirect", to: "/pos/till" },
    ],
    ["till host, customer display", { host: "till.kestrane.com", path: "/pos/display" }, { kind: "allow" }],
    ["till host, till", { host: "till.kestrane.com", path: "/pos/till/" }, { kind: "allow" }],
    [
      "app host, till page in a browser",
      { path: "/pos/till", search: "?x=1" },
      { kind: "leave", url: "https://till.kestrane.com/pos/till?x=1" },
    ],
    ["app host, till page in the desktop app", { path: "/pos/till", tillBase: "" }, { kind: "allow" }],
    ["public path, signed out", { path: "/gst-calculator" }, { kind: "allow" }],
    ["public path with trailing slash", { path: "/auth/login/" }, { kind: "allow" }],
    ["public path, signed in", { path: "/security/password-reset/abc", token: "t" }, { kind: "allow" }],
    ["signed out, private path", { path: "/product" }, { kind: "redirect", to: "/auth/login" }],
    [
      "signed out, private path, paired device",
      { path: "/product", hasPairedDevice: true },
      { kind: "redirect", to: "/auth/login" },
    ],
    [
      "signed out, start page, paired device",
      { path: "/", hasPairedDevice: true },
      { kind: "redirect", to: "/pos/till" },
    ],
    ["signed out, start page", { path: "/" }, { kind: "redirect", to: "/auth/login" }],
    ["signed out, onboarding", { path: "/onboarding/verify" }, { kind: "redirect", to: "/auth/login" }],
    ["signed in, private path", { token: "t" }, { kind: "needsUser" }],
    ["signed in, start page", { path: "/", token: "t" }, { kind: "needsUser" }],
  ])("%s", (_title, change, expected) => {
    expect(decideBeforeUser({ ...base, ...change })).toEqual(expected);
  });
});

describe("the guard with the signed-in user", () => {
  const verified = { registerConfirmed: true, hasCompany: true };
  it.each<[string, string, Parameters<typeof decideForUser>[1], ReturnType<typeof decideForUser>]>([
    [
      "unconfirmed, private page",
      "/product",
      { registerConfirmed: false, hasCompany: true },
      { redirectTo: "/onboarding/verify", loadSettings: false },
    ],
    [
      "unconfirmed, company onboarding",
      "/onboarding/company",
      { registerConfirmed: false, hasCompany: false },
      { redirectTo: "/onboarding/verify", loadSettings: false },
    ],
    [
      "unconfirmed, verification",
      "/onboarding/verify",
      { registerConfirmed: false, hasCompany: false },
      { redirectTo: null, loadSettings: false },
    ],
    [
      "confirmed, no company, private page",
      "/dashboard",
      { registerConfirmed: true, hasCompany: false },
      { redirectTo: "/onboarding/company", loadSettings: false },
    ],
    [
      "confirmed, no company, verification",
      "/onboarding/verify",
      { registerConfirmed: true, hasCompany: false },
      { redirectTo: "/onboarding/company", loadSettings: false },
    ],
    [
      "confirmed, no company, company onboarding",
      "/onboarding/company/",
      { registerConfirmed: true, hasCompany: false },
      { redirectTo: null, loadSettings: false },
    ],
    ["complete, private page", "/product", verified, { redirectTo: null, loadSettings: true }],
    [
      "complete, verification",
      "/onboarding/verify",
      verified,
      { redirectTo: "/dashboard", loadSettings: true },
    ],
    [
      "complete, company onboarding",
      "/onboarding/company",
      verified,
      { redirectTo: "/dashboard", loadSettings: true },
    ],
    ["no answer from the service", "/product", null, { redirectTo: null, loadSettings: false }],
  ])("%s", (_title, path, user, expected) => {
    expect(decideForUser(path, user)).toEqual(expected);
  });
});

describe("the user's language", () => {
  it.each([
    ["nl", false, "en", "nl"],
    ["nl", true, "en", null],
    ["en", false, "en", null],
    [null, false, "en", null],
    ["", false, "en", null],
  ])("locale %j, chosen by hand %s, active %s: %j", (locale, manual, active, expected) => {
    expect(languageForUser(locale, manual, active)).toBe(expected);
  });
});
