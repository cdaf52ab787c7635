import { afterEach, describe, expect, it } from "vitest";
import { applyTillManifest, isTillHost } from "./till";

describe("isTillHost", () => {
  it.each([
    ["till.kestrane.com", true],
    ["POS.example.com", true],
    ["till", true],
    ["app.kestrane.com", false],
    ["tills.kestrane.com", false],
    ["www.till.kestrane.com", false],
    ["", false],
  ])("%j: %s", (host, expected) => {
    expect(isTillHost(host)).toBe(expected);
  });
});

describe("applyTillManifest", () => {
  afterEach(() => {
    document.head.innerHTML = "";
  });

  it.each([
    ["till.kestrane.com", "/app/till.webmanifest"],
    ["app.kestrane.com", "/manifest.webmanifest"],
  ])("on %s the manifest link points to %s", (host, href) => {
    document.head.innerHTML = '<link rel="manifest" href="/manifest.webmanifest">';
    applyTillManifest(document, host);
    expect(document.querySelector('link[rel="manifest"]')?.getAttribute("href")).toBe(href);
  });

  it("does nothing on a page without a manifest link", () => {
    applyTillManifest(document, "till.kestrane.com");
    expect(document.head.innerHTML).toBe("");
  });
});
