import { randomBytes } from "node:crypto";
import { signToken, verifyToken, type TokenClaims } from "./jwt.js";

const DEFAULT_LIFETIME_SECONDS = 3_600;

let tokenLifetimeSeconds = DEFAULT_LIFETIME_SECONDS;
/** Refresh token → user name; each refresh token is used once. */
const refreshTokens = new Map<string, string>();

const nowSeconds = () => Math.floor(Date.now() / 1000);

export function setTokenLifetime(seconds: number): void {
  tokenLifetimeSeconds = seconds;
}

export function issueAccessToken(username: string): string {
  const iat = nowSeconds();
  // The id keeps two tokens issued within one second apart.
  return signToken({
    username,
    iat,
    exp: iat + tokenLifetimeSeconds,
    jti: randomBytes(9).toString("base64url"),
  });
}

export function issueRefreshToken(username: string): string {
  const token = randomBytes(24).toString("base64url");
  refreshTokens.set(token, username);
  return token;
}

/** Takes a refresh token out of use and names its user, or null when it is unknown. */
export function redeemRefreshToken(token: string): string | null {
  const username = refreshTokens.get(token) ?? null;
  refreshTokens.delete(token);
  return username;
}

export function revokeRefreshToken(token: string): void {
  refreshTokens.delete(token);
}

/** The claims of a signed token that has not expired, or null. */
export function validAccessToken(token: string): TokenClaims | null {
  const claims = verifyToken(token);
  return claims !== null && claims.exp > nowSeconds() ? claims : null;
}

export function resetSessions(): void {
  tokenLifetimeSeconds = DEFAULT_LIFETIME_SECONDS;
  refreshTokens.clear();
}
