// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { analyticsPath, analyticsScriptAddress, analyticsTitle } from "./analytics";

describe("reported paths and titles", () => {
  it.each([
    ["/documents/$type/edit/$id", "/documents/:type/edit/:id"],
    ["/finance/bank-statements/$id/reconcile/$lineId", "/finance/bank-statements/:id/reconcile/:lineId"],
    ["/pos/till", "/pos/till"],
    ["/account/", "/account"],
    ["/", "/"],
    ["/inventory/counts/42", "/inventory/counts/:id"],
    ["/x/0F8FAD5B-D9CB-469F-A165-70867728950E", "/x/:id"],
  ])("%s is reported as %s", (routeId, path) => {
    expect(analyticsPath(routeId)).toBe(path);
  });

  it.each([
    ["/security/password-reset/$token", "Password Reset · Kestrane"],
    ["/receipt-invoice/$token", "Receipt Invoice · Kestrane"],
    ["/documents/$type/edit/$id", "Edit Document · Kestrane"],
    ["/account/", "Accounts · Kestrane"],
  ])("the title of %s names no parameter value: %s", (routeId, title) => {
    expect(analyticsTitle(routeId)).toBe(title);
  });

  it("adds the measurement id to the script address", () => {
    expect(analyticsScriptAddress("http://127.0.0.1:8787/analytics/gtag.js", "G-ZR3KW9PT2M")).toBe(
      "http://127.0.0.1:8787/analytics/gtag.js?id=G-ZR3KW9PT2M",
    );
    expect(analyticsScriptAddress("", "G-ZR3KW9PT2M")).toBe("");
  });
});

describe("starting analytics", () => {
  beforeEach(() => {
    vi.resetModules();
    window.localStorage.clear();
    delete window.dataLayer;
    delete window.gtag;
  });
  afterEach(() => {
    window.localStorage.clear();
  });

  it("does nothing without consent, and reports nothing", async () => {
    const { startAnalytics, trackPageView } = await import("./analytics");
    expect(startAnalytics()).toBe(false);
    trackPageView("/dashboard/");
    expect(window.dataLayer).toBeUndefined();
  });

  it("starts once after consent and reports route patterns with titles free of values", async () => {
    window.localStorage.setItem("qv_analytics_consent", "granted");
    const { startAnalytics, trackPageView } = await import("./analytics");
    expect(startAnalytics()).toBe(true);
    expect(startAnalytics()).toBe(false);
    trackPageView("/security/password-reset/$token");
    const calls = (window.dataLayer ?? []).map((args) => Array.from(args as ArrayLike<unknown>));
    expect(calls[1]).toEqual(["config", "G-ZR3KW9PT2M", { send_page_view: false }]);
    expect(calls[2]).toEqual([
      "event",
      "page_view",
      {
        page_path: "/security/password-reset/:token",
        page_location: `${window.location.origin}/security/password-reset/:token`,
        page_title: "Password Reset · Kestrane",
      },
    ]);
  });

  it("never starts inside the desktop app", async () => {
    window.localStorage.setItem("qv_analytics_consent", "granted");
    window.__KESTRANE_SHELL__ = true;
    try {
      const { startAnalytics } = await import("./analytics");
      expect(startAnalytics()).toBe(false);
    } finally {
      delete window.__KESTRANE_SHELL__;
    }
  });
});
