/** An unsigned token whose payload carries the given claims (the client never checks signatures). */
export function tokenWith(claims: Record<string, unknown>): string {
  const payload = btoa(JSON.stringify(claims)).replace(/\+/g, "-").replace(/\//g, "_").replace(/=+$/, "");
  return `e30.${payload}.unsigned`;
}

/** A token expiring the given number of seconds after `Date.now()`. */
export function tokenExpiringIn(seconds: number): string {
  return tokenWith({ exp: Math.floor(Date.now() / 1000) + seconds, username: "ann@example.com" });
}
