import { createHash } from "node:crypto";
import { describe, expect, it } from "vitest";
import { base64Url, challengeFor, handoffDeepLink, makeVerifier, parseHandoffDeepLink } from "./handoffCodes";

describe("verifier and challenge", () => {
  it("makes 43-character base64url verifiers that differ each time", () => {
    const first = makeVerifier();
    expect(first).toMatch(/^[A-Za-z0-9_-]{43}$/);
    expect(makeVerifier()).not.toBe(first);
  });

  it("hashes the verifier's UTF-8 text with SHA-256 into 43 base64url characters", async () => {
    for (const verifier of ["dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk", makeVerifier(), "ünïcode"]) {
      const expected = createHash("sha256").update(verifier, "utf8").digest("base64url");
      const challenge = await challengeFor(verifier);
      expect(challenge).toBe(expected);
      expect(challenge).toHaveLength(43);
    }
  });

  it.each([
    [[0xfb, 0xff], "-_8"],
    [[0xff, 0xfe, 0xfd], "__79"],
    [[], ""],
  ])("base64Url(%j) = %s", (bytes, expected) => {
    expect(base64Url(new Uint8Array(bytes))).toBe(expected);
  });
});

describe("hand-off deep links", () => {
  it.each([
    ["abc", "kestrane://auth/handoff?id=abc"],
    ["a b&c", "kestrane://auth/handoff?id=a%20b%26c"],
    [undefined, "kestrane://auth/handoff"],
  ])("handoffDeepLink(%s) = %s", (id, link) => {
    expect(handoffDeepLink(id)).toBe(link);
  });

  it.each([
    ["kestrane://auth/handoff?id=abc", { handoffId: "abc" }],
    ["kestrane://auth/handoff/?id=a%20b%26c", { handoffId: "a b&c" }],
    ["kestrane://auth/handoff", { handoffId: null }],
    ["kestrane://auth/handoff?id=", { handoffId: null }],
    ["kestrane://auth/other?id=abc", null],
    ["https://auth/handoff?id=abc", null],
    ["not a link", null],
  ])("parseHandoffDeepLink(%s)", (link, expected) => {
    expect(parseHandoffDeepLink(link)).toEqual(expected);
  });

  it("reads back the id of every link it makes", () => {
    for (const id of ["x", "with space", "a&b=c", "ü/?#"]) {
      expect(parseHandoffDeepLink(handoffDeepLink(id))).toEqual({ handoffId: id });
    }
  });
});
