// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from "vitest";
import {
  applyTillManifest,
  isTillHost,
  isTillPath,
  parsePairingFragment,
  tillBaseFor,
  tillPairingLink,
  tillRedirectUrl,
} from "./till";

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

describe("till addresses", () => {
  const base = "https://till.kestrane.com";

  it.each([
    ["app.kestrane.com", "/pos/till", "?x=1", base, "https://till.kestrane.com/pos/till?x=1"],
    ["app.kestrane.com", "/pos/display", "", base, "https://till.kestrane.com/pos/display"],
    ["app.kestrane.com", "/pos/till/", "", base, "https://till.kestrane.com/pos/till/"],
    ["app.kestrane.com", "/pos/till", "?x=1", "", null],
    ["till.kestrane.com", "/pos/till", "", base, null],
    ["app.kestrane.com", "/pos/registers", "", base, null],
  ])("%s%s%s with base %j: %j", (host, path, search, tillBase, expected) => {
    expect(tillRedirectUrl(host, path, search, tillBase)).toBe(expected);
  });

  it.each([
    ["/pos/till", true],
    ["/pos/display//", true],
    ["/pos", false],
    ["", false],
    ["/pos/till/x", false],
  ])("isTillPath(%j) is %s", (path, expected) => {
    expect(isTillPath(path)).toBe(expected);
  });

  it.each([
    ["the desktop app keeps till pages in place", true, "https://till.kestrane.com/", "app://localhost", ""],
    [
      "a browser uses the brand's till host",
      false,
      "https://till.kestrane.com//",
      "https://app.kestrane.com",
      "https://till.kestrane.com",
    ],
    [
      "a local run's till is this client, in place",
      false,
      "http://127.0.0.1:4173/",
      "http://127.0.0.1:4173",
      "",
    ],
    ["also when served on another local port", false, "http://127.0.0.1:4173", "http://localhost:4250", ""],
    [
      "a page served elsewhere never takes a local till as its own",
      false,
      "http://127.0.0.1:4173",
      "https://app.kestrane.com",
      "http://127.0.0.1:4173",
    ],
    [
      "a public till stays public on a local page",
      false,
      "https://till.kestrane.com",
      "http://127.0.0.1:4173",
      "https://till.kestrane.com",
    ],
  ])("%s", (_case, desktop, tillUrl, pageOrigin, base) => {
    expect(tillBaseFor(desktop, tillUrl, pageOrigin)).toBe(base);
  });

  it("builds the pairing link with the code encoded", () => {
    expect(tillPairingLink(base, "AB 12")).toBe("https://till.kestrane.com/pos/till#pair=AB%2012");
  });
});

describe("pairing code", () => {
  it.each([
    ["#pair=ab12-cd", "AB12-CD"],
    ["#x=1&pair=ZZZZ", "ZZZZ"],
    ["#pair=abc", null],
    ["#pair=" + "a".repeat(21), null],
    ["#pair=ab_12", null],
    ["#other=1", null],
    ["", null],
  ])("fragment %j gives %j", (hash, expected) => {
    expect(parsePairingFragment(hash)).toBe(expected);
  });

  it("takes the code once, removes the fragment and remembers the result", async () => {
    vi.resetModules();
    window.history.replaceState({ kept: 1 }, "", "/pos/till?x=1#pair=ab12-cd");
    const { takePairingCode } = await import("./till");
    expect(takePairingCode()).toBe("AB12-CD");
    expect(window.location.pathname + window.location.search + window.location.hash).toBe("/pos/till?x=1");
    expect(window.history.state).toEqual({ kept: 1 });
    window.history.replaceState(null, "", "/pos/till#pair=OTHER1");
    expect(takePairingCode()).toBe("AB12-CD");
  });

  it("leaves a malformed fragment in the address", async () => {
    vi.resetModules();
    window.history.replaceState(null, "", "/pos/till#pair=ab");
    const { takePairingCode } = await import("./till");
    expect(takePairingCode()).toBeNull();
    expect(window.location.hash).toBe("#pair=ab");
  });
});
