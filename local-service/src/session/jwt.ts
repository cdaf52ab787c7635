import { createHmac, randomBytes, timingSafeEqual } from "node:crypto";

/** Signing key of this run; tokens do not outlive the process. */
const signingKey = randomBytes(32);

const base64url = (data: Buffer | string) => Buffer.from(data).toString("base64url");

export type TokenClaims = { username: string; exp: number; iat: number; [claim: string]: unknown };

function signature(input: string): Buffer {
  return createHmac("sha256", signingKey).update(input).digest();
}

export function signToken(claims: TokenClaims): string {
  const input = `${base64url(JSON.stringify({ alg: "HS256", typ: "JWT" }))}.${base64url(JSON.stringify(claims))}`;
  return `${input}.${base64url(signature(input))}`;
}

/** The claims of a token this service signed, or null for any other text. Expiry is not checked here. */
export function verifyToken(token: string): TokenClaims | null {
  const parts = token.split(".");
  if (parts.length !== 3) return null;
  const [header, payload, given] = parts as [string, string, string];
  const expected = signature(`${header}.${payload}`);
  const actual = Buffer.from(given, "base64url");
  if (actual.length !== expected.length || !timingSafeEqual(actual, expected)) return null;
  try {
    const claims = JSON.parse(Buffer.from(payload, "base64url").toString("utf8")) as TokenClaims;
    return typeof claims.username === "string" && typeof claims.exp === "number" ? claims : null;
  } catch {
    return null;
  }
}
