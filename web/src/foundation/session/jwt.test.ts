import { describe, expect, it } from "vitest";
import { decodeJwtPayload, readTokenExpiry, readTokenUsername } from "./jwt";

function base64url(text: string): string {
  const bytes = new TextEncoder().encode(text);
  return btoa(String.fromCharCode(...bytes))
    .replace(/\+/g, "-")
    .replace(/\//g, "_")
    .replace(/=+$/, "");
}

const token = (payload: string) => `e30.${base64url(payload)}.signature`;

describe("decodeJwtPayload", () => {
  it.each([
    [
      "a plain payload",
      token('{"exp":1700000000,"username":"ann@example.com"}'),
      { exp: 1700000000, username: "ann@example.com" },
    ],
    // "?>?" encodes to "Pz4_" and "~~~" to "fn5-": the URL-safe letters must be read back.
    ["URL-safe letters", token('{"n":"?>?~~~"}'), { n: "?>?~~~" }],
    ["UTF-8 text", token('{"name":"Zoë Ångström"}'), { name: "Zoë Ångström" }],
    ["no payload part", "header-only", {}],
    ["an empty payload part", "a..c", {}],
    ["bad base64", "a.!!!.c", {}],
    ["not JSON", `a.${base64url("not json")}.c`, {}],
    ["JSON that is not an object", token("[1,2]"), {}],
    ["JSON null", token("null"), {}],
  ])("%s", (_case, input, payload) => {
    expect(decodeJwtPayload(input)).toEqual(payload);
  });

  it("really needs the URL-safe alphabet in that case", () => {
    expect(base64url('{"n":"?>?~~~"}')).toMatch(/[-_]/);
  });
});

describe("readTokenExpiry", () => {
  it.each([
    ["no token", null, null],
    ["an empty token", "", null],
    ["a numeric exp", token('{"exp":1700000123}'), 1700000123],
    ["an exp as text", token('{"exp":"1700000123"}'), null],
    ["no exp", token('{"username":"a"}'), null],
    ["a broken token", "x.y.z", null],
  ])("%s gives %j", (_case, input, expiry) => {
    expect(readTokenExpiry(input)).toBe(expiry);
  });
});

describe("readTokenUsername", () => {
  it("reads the username claim", () => {
    expect(readTokenUsername(token('{"username":"ann@example.com"}'))).toBe("ann@example.com");
    expect(readTokenUsername(token('{"username":5}'))).toBeNull();
  });
});
