// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import { isInAppPath, mailtoHref, safeHref } from "./links";
import { serviceUrlOn, toServiceUrl } from "./serviceUrl";

describe("safeHref", () => {
  it.each([
    ["https://example.com/a?b=1", {}, "https://example.com/a?b=1"],
    ["  HTTP://example.com ", {}, "HTTP://example.com"],
    ["mailto:a@example.com", {}, "mailto:a@example.com"],
    ["tel:+3120123", {}, "tel:+3120123"],
    ["javascript:alert(1)", {}, null],
    ["JaVaScRiPt:alert(1)", {}, null],
    [" javascript:alert(1)", {}, null],
    ["java\tscript:alert(1)", {}, null],
    ["java\nscript:alert(1)", {}, null],
    ["https://exa\u0000mple.com", {}, null],
    ["data:text/html,<b>x</b>", {}, null],
    ["vbscript:x", {}, null],
    ["ftp://example.com", {}, null],
    ["//evil.example", {}, null],
    ["/settings", {}, null],
    ["", {}, null],
    [null, {}, null],
    ["/settings", { allowRelative: true }, "/settings"],
    ["#top", { allowRelative: true }, "#top"],
    ["//evil.example", { allowRelative: true }, null],
    ["/\\evil.example", { allowRelative: true }, null],
    ["mailto:a@example.com", { schemes: ["https"] }, null],
    ["https://example.com", { schemes: ["https"] }, "https://example.com"],
    ["http://example.com", { schemes: ["https"] }, null],
  ])("%j with %j → %j", (address, options, expected) => {
    expect(safeHref(address, options)).toBe(expected);
  });
});

describe("isInAppPath", () => {
  it.each([
    ["/dashboard", true],
    ["/account/view/5?tab=notes#x", true],
    ["/", true],
    ["//evil.example/x", false],
    ["/\\evil.example", false],
    ["/\t/evil.example", false],
    ["https://evil.example", false],
    ["javascript:alert(1)", false],
    ["dashboard", false],
    ["", false],
    [null, false],
  ])("%j → %s", (path, expected) => {
    expect(isInAppPath(path)).toBe(expected);
  });
});

describe("serviceUrlOn", () => {
  const origin = "https://api.example.test";
  it.each([
    ["/storage/logo.png", `${origin}/storage/logo.png`],
    ["storage/logo.png", `${origin}/storage/logo.png`],
    ["/api/v1/print/7?copy=1", `${origin}/api/v1/print/7?copy=1`],
    ["https://cdn.example.com/a.png", "https://cdn.example.com/a.png"],
    ["https://api.example.test/storage/a.png", "https://api.example.test/storage/a.png"],
    ["http://cdn.example.com/a.png", null],
    ["//evil.example/a.png", null],
    ["/\\evil.example", null],
    ["\\\\evil.example", null],
    ["javascript:alert(1)", null],
    ["data:image/png;base64,AAAA", null],
    ["file:///etc/passwd", null],
    ["/storage/\nx", null],
    ["", null],
    [null, null],
  ])("%j → %j", (path, expected) => {
    expect(serviceUrlOn(path, origin)).toBe(expected);
  });

  it("accepts the service's own plain-http origin, as in local runs", () => {
    expect(serviceUrlOn("http://127.0.0.1:8787/storage/a.png", "http://127.0.0.1:8787")).toBe(
      "http://127.0.0.1:8787/storage/a.png",
    );
    expect(serviceUrlOn("http://127.0.0.1:9999/storage/a.png", "http://127.0.0.1:8787")).toBeNull();
  });

  it("uses the page's origin when the client has no API origin", () => {
    expect(toServiceUrl("/storage/a.png")).toBe(`${window.location.origin}/storage/a.png`);
  });
});

describe("mailtoHref", () => {
  it.each([
    ["ada@example.com", "mailto:ada@example.com"],
    [" ada@example.com ", "mailto:ada@example.com"],
    ["x@example.com?attach=/etc/passwd", "mailto:x@example.com%3Fattach%3D%2Fetc%2Fpasswd"],
    ["x@example.com&cc=eve@example.com", "mailto:x@example.com%26cc%3Deve@example.com"],
    ["a,b@example.com", "mailto:a%2Cb@example.com"],
    ["x@example.com#frag", "mailto:x@example.com%23frag"],
  ])("links %j as one address with no mail fields", (address, expected) => {
    const href = mailtoHref(address);
    expect(href).toBe(expected);
    expect(new URL(href).search).toBe("");
  });
});
